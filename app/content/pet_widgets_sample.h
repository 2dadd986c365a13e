// The sample screen "pet_widgets_sample": a small staged battle (three pets
// of the player against a wild pet) that shows every pet, skill, matchup and
// party widget as a battle screen and the pet popups place them, so they can
// be looked at in both layouts and played through the script driver.
#pragma once

namespace engine {
class runtime;
}

namespace ns_collection_sample {

inline constexpr const char* SCENE_NAME = "pet_widgets_sample";
// The same screen in Korean.
inline constexpr const char* SCENE_NAME_KR = "pet_widgets_sample_kr";
void register_pet_widgets_sample(engine::runtime& rt);

}  // namespace ns_collection_sample
