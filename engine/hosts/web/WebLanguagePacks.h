#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/lang/LanguagePacks.h"

// The languages the page offers as packs of their own (web/index.html names each by the hash of
// its bytes): fetched by the page when first spoken, kept in its offline cache, and laid out in
// the game's assets folder, where the language's catalogue and face are then read as the
// desktop's are.
class WebLanguagePacks final : public LanguagePacks {
  public:
    explicit WebLanguagePacks(std::string assetsDir);
    ~WebLanguagePacks() override;

    std::vector<std::string> Offered() const override { return offered_; }
    bool Mounted(const std::string& code) const override;
    void Fetch(const std::string& code, Done done) override;

    // The page's answer: the pack's bytes (malloc'ed; taken over), or none with the reason.
    void Arrived(const std::string& code, unsigned char* bytes, int size, const std::string& why);
    static WebLanguagePacks* Instance() { return instance_; }

  private:
    static WebLanguagePacks* instance_;
    std::string assetsDir_;
    std::vector<std::string> offered_;
    std::map<std::string, std::vector<Done>> waiting_;  // by language, while its pack is fetched
};
