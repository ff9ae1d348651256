#pragma once

#include <string>
#include <vector>

#include "engine/input/TapTargets.h"

class Engine;
class GameObject;
struct Bitmap;
struct IdPass;

// Whether the player sees each tap target where a finger goes for it: a tap at the centre of
// its rectangle should run that target, and an id pass of the same view (one pixel per dp)
// should show the target there, over a real part of its rectangle.
struct TargetSight {
    TapTarget target;
    const GameObject* picked = nullptr;  // what a tap at the rectangle's centre runs, if any
    const GameObject* drawn = nullptr;   // what is drawn at that centre, if any object of the pass
    float covers = 0.0f;                 // the share of its rectangle on screen drawn as itself
    // Whether it draws anything of its own; one that does not is a tap area over what it
    // stands for (a plate before a cupboard), seen as that.
    bool drawsItself = false;

    // What is drawn at the centre is another target of this view, one a tap can reach.
    bool drawnIsTarget = false;

    // Whether a finger at the centre runs it, and the player sees it there; a tap area, which
    // stands for what lies behind it (a plate before a cupboard), only must not show another
    // target there.
    bool Seen() const {
        return picked == target.object &&
               (drawn == target.object || (!drawsItself && !drawnIsTarget));
    }
};

// The objects an id pass tells apart: every one with a Clickable, a target or not.
std::vector<const GameObject*> TapObjects(const Engine& engine);

std::vector<TargetSight> SightOfTargets(const Engine& engine, glm::vec2 screenDp,
                                        const IdPass& pass, const Bitmap& drawn);
