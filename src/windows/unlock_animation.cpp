#include "windows/unlock_animation.h"

void UnlockAnimation::StartUpdateAnimation(ZooTile*, engine::Sprite) {}
void UnlockAnimation::StartShine() {}
void UnlockAnimation::HideShine() {}
void UnlockAnimation::CloseWindow() {}
void UnlockAnimation::update(float) {}
