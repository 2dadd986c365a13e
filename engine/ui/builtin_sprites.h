// Small sprites drawn in code for widgets that have no art of their own
// (the drop-down list, the sample screen): a white rounded rectangle with
// nine-slice borders, a filled circle, a check mark. Made once, antialiased.
#pragma once

#include <memory>

#include "engine/render/sprite.h"

namespace engine::ui::builtin_sprites {

// White, corner radius in texels; borders equal the radius.
std::shared_ptr<const sprite> rounded_rect(int radius = 12);
// A rounded rectangle outline of `thickness` texels (for frames).
std::shared_ptr<const sprite> rounded_frame(int radius = 12, int thickness = 3);
std::shared_ptr<const sprite> circle(int diameter = 64);
std::shared_ptr<const sprite> check_mark(int size = 48);
// A downward chevron (drop-down arrows).
std::shared_ptr<const sprite> chevron_down(int size = 32);
// A vertical white gradient from alpha 1 (top) to `bottom_alpha`.
std::shared_ptr<const sprite> vertical_gradient(float bottom_alpha = 0.0f, int height = 64);

}  // namespace engine::ui::builtin_sprites
