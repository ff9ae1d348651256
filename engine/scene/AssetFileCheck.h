#pragma once

#include <string>

class AssetDatabase;

// What `--check FILE` does with one file: a template (a file the asset database finds as
// templates/NAME.json) is built as a clone would be; a data record (data/NAME.json) is read
// as the record class NAME; anything else must be a scene and loads as one. Each check goes on
// past a fault and reports every one it finds, each with its line and column; each file is read
// with a fresh copy of the asset database, so that no scene's own templates stand in for
// another file's.
class AssetFileCheck {
  public:
    enum class Kind { Scene, Template, DataRecord };

    // `assets` has read its manifests.
    explicit AssetFileCheck(const AssetDatabase& assets) : assets_(assets) {}

    Kind KindOf(const std::string& path) const;
    // False with the faults, one a line: FILE:LINE:COLUMN: object PATH, field F: message (a
    // fault of the text itself, or of a file it names, as its own message).
    bool Check(const std::string& path, std::string& error);

  private:
    bool CheckScene(AssetDatabase& assets, const std::string& path, std::string& error);
    bool CheckTemplate(AssetDatabase& assets, const std::string& path, const std::string& name,
                       std::string& error);
    bool CheckDataRecord(AssetDatabase& assets, const std::string& path, const std::string& name,
                         std::string& error);

    const AssetDatabase& assets_;
};
