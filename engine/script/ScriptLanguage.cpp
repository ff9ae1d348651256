/*
 * Holds the one table of script commands and print views that registration fills and the runner
 * and the help read. A name that is already taken leaves the first entry in place and is recorded
 * as a conflict instead.
 */
#include "platform/ScriptLanguage.h"

#include <algorithm>

namespace {
struct Table {
    std::vector<ScriptCommand> commands;
    std::vector<PrintView> views;
    std::vector<std::string> conflicts;
};

// Built on first use, so static initialisers in other source files can register whatever order
// they run in.
Table& table() {
    static Table t;
    return t;
}

template <class T>
const T* FindByName(const std::vector<T>& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.name == name; });
    // Points into the vector, so a later registration may leave the pointer dangling.
    return it == list.end() ? nullptr : &*it;
}
}  // namespace

namespace ScriptLanguage {
bool AddCommand(ScriptCommand command) {
    Table& t = table();
    if (FindByName(t.commands, command.name))
        t.conflicts.push_back("script command " + command.name + " is added twice");
    else
        t.commands.push_back(std::move(command));
    // True for a duplicate as well: the result exists so that a static variable can be initialised
    // with the call.
    return true;
}

bool AddPrintView(PrintView view) {
    Table& t = table();
    if (FindByName(t.views, view.name))
        t.conflicts.push_back("print view " + view.name + " is added twice");
    else
        t.views.push_back(std::move(view));
    return true;
}

const std::vector<ScriptCommand>& Commands() {
    return table().commands;
}

const std::vector<PrintView>& PrintViews() {
    return table().views;
}

const ScriptCommand* FindCommand(std::string_view name) {
    return FindByName(table().commands, name);
}

const PrintView* FindPrintView(std::string_view name) {
    return FindByName(table().views, name);
}

const std::vector<std::string>& Conflicts() {
    return table().conflicts;
}
}  // namespace ScriptLanguage
