#pragma once

#include "platform/Assets.h"
#include "platform/Behaviour.h"

class AudioSource;
template <class T>
class ClassBuilder;

// Links to the maker's store pages: the developer page and one page for each of seven other
// titles. The addresses are configuration (assets/data/StoreLinks.json); each handler plays
// the button sound, then hands its address to the system.
class OpenUrlButton : public Behaviour {
  public:
    static const char* ClassName() { return "OpenUrlButton"; }
    static void Describe(ClassBuilder<OpenUrlButton>& c);

    SoundCue pushButton;
    AudioSource* audioSource = nullptr;

    void Start() override;

    void OnClickGames();
    void OnClickLighthouse();
    void OnClickSnowboundStation();
    void OnClickGreenhouse();
    void OnClickOldLibrary();
    void OnClickHarbourWarehouse();
    void OnClickMountainShrine();
    void OnClickNightTrain();

  private:
    // key: the address's member of StoreLinks.
    void Open(const char* key);
};
