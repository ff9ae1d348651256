#pragma once

#include "platform/Behaviour.h"

class Animator;
template <class T>
class ClassBuilder;

// A plate that opens and closes by turns on each tap, by switching its state machine to
// "PlateOpenAnim" or "PlateCloseAnim". It counts as closed at every scene start, whatever state
// its state machine starts in.
class Plate : public Behaviour {
  public:
    static const char* ClassName() { return "Plate"; }
    static void Describe(ClassBuilder<Plate>& c);

    Animator* animator = nullptr;
    bool isOpen = false;

    void OnClickObj();

  private:
    void Open();
    void Close();
};
