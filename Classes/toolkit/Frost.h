#pragma once

#include <functional>

#include "engine/render/DrawList.h"
#include "engine/scene/Sprite.h"

/// A blurred picture, the size of the screen, to lay behind a box: the page keeps its colours and shapes, but no
/// word of it can be read. Its frame is named "frost". It is painted when it is first drawn, from what `record` then
/// adds to a list (y downwards, the screen's height), so that it shows the page as that frame leaves it.
engine::Ref<engine::Sprite> frostedPicture(std::function<void(engine::DrawList&)> record);
