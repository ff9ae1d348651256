/*
 * Parses Screens.json on the first call only and hands every caller the same list, in file order,
 * each plain screen directly before its copy with insets.
 */
#include "support/ScreenTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

const std::vector<TableScreen>& ScreenTable() {
    static const std::vector<TableScreen> table = [] {
        std::ifstream in(std::string(HEARTHSIDE_TESTS_DIR) + "/support/Screens.json");
        const nlohmann::json doc = nlohmann::json::parse(in);
        std::vector<TableScreen> out;
        for (const auto& s : doc.at("screens")) {
            TableScreen plain;
            plain.name = s.at("name").get<std::string>();
            plain.size = {s.at("size")[0].get<float>(), s.at("size")[1].get<float>()};
            out.push_back(plain);
            TableScreen notched = plain;
            notched.name += " with insets";
            const auto& i = s.at("insets");
            notched.insets = {i[0].get<float>(), i[1].get<float>(), i[2].get<float>(),
                              i[3].get<float>()};
            out.push_back(notched);
        }
        // An empty table would let a test that loops over it pass without checking anything. After
        // a throw the static stays uninitialised, so the next call parses again.
        if (out.empty()) throw std::runtime_error("Screens.json lists no screen");
        return out;
    }();
    return table;
}
