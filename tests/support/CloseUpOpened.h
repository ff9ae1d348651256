#pragma once

#include <vector>

class Camera;
class GameObject;
class PuzzleRoom;

// A close-up of the lodge opened as the player reaches it: first the close-ups its opener
// stands in (a wall's taps are children of the wall's camera), with what holds the opener shown
// (the phone on its stand shows once its panel opens). Closed again, and what it showed hidden,
// at the end.
class CloseUpOpened {
  public:
    CloseUpOpened(PuzzleRoom& room, Camera& camera);
    ~CloseUpOpened();
    CloseUpOpened(const CloseUpOpened&) = delete;
    CloseUpOpened& operator=(const CloseUpOpened&) = delete;

  private:
    void Open(Camera& camera);

    PuzzleRoom& room_;
    int depth_ = 0;
    std::vector<GameObject*> shown_;
};
