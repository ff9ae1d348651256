#pragma once

#include <string>

class AssetDatabase;

// What `--check FILE` does with one file: a template (a file the asset database finds as
// templates/NAME.json) is built as a clone would be; a data record (data/NAME.json) is read
// as the record class NAME; anything else must be a scene and loads as one. Each check stops
// at the file's first fault.
class AssetFileCheck {
  public:
    enum class Kind { Scene, Template, DataRecord };

    explicit AssetFileCheck(AssetDatabase& assets) : assets_(assets) {}

    Kind KindOf(const std::string& path) const;
    // False with a message naming the file (and the object and field where there are any).
    bool Check(const std::string& path, std::string& error);

  private:
    bool CheckScene(const std::string& path, std::string& error);
    bool CheckTemplate(const std::string& path, const std::string& name, std::string& error);
    bool CheckDataRecord(const std::string& path, const std::string& name, std::string& error);

    AssetDatabase& assets_;
};
