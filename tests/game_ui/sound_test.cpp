// Music groups and sound effects on the silent (dummy) audio driver: effect
// limits and their release in game time, the battle gate, music requests,
// the volume rules, the end watch and the fade.
#include "toolkit_fixture.h"

#include <string>

#include "engine/media/audio.h"
#include "game/core/event/game_event_mgr.h"
#include "game/ui/sound/bgm_data.h"
#include "game/ui/sound/sound_bgm_mgr.h"
#include "game/ui/sound/sound_effect_mgr.h"
#include "game/ui/sound/sound_helper.h"
#include "game/ui/sound/sound_loader.h"

namespace {

using effect = ns_sound::sound_enum::effect_type;
using group = ns_sound::sound_enum::group_type;
using bgm = ns_sound::sound_enum::bgm_type;

// A 16-bit mono PCM WAV, `ms` milliseconds of a quiet square wave.
std::string make_wav(int ms) {
  // For 250 ms this gives 44100 * 250 / 1000 = 11,025 samples.
  const int rate = 44100, samples = rate * ms / 1000;
  // WAV numbers are little-endian. Writing them byte by byte, lowest first, gives the same file
  // whatever the host's byte order.
  auto u32 = [](std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto u16 = [](std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
  };
  std::string w = "RIFF";
  // The RIFF size leaves out its own eight-byte header: 4 bytes for WAVE, 24 for the format chunk
  // and 8 for the data header make 36, plus two bytes a sample. At 250 ms that is 36 + 22,050 =
  // 22,086.
  u32(w, 36 + static_cast<std::uint32_t>(samples) * 2);
  w += "WAVEfmt ";
  // The format chunk is 16 bytes: PCM (1), one channel, sample rate, bytes per second, bytes per
  // frame (2) and bits per sample (16). The order is fixed by the format.
  u32(w, 16);
  u16(w, 1);
  u16(w, 1);
  u32(w, rate);
  u32(w, rate * 2);
  u16(w, 2);
  u16(w, 16);
  w += "data";
  u32(w, static_cast<std::uint32_t>(samples) * 2);
  // The sign flips every 50 samples, so a full wave takes 100 samples, or 441 Hz. The negative
  // level is cast to its 16-bit two's complement form, 0xF800, before the bytes are split.
  for (int i = 0; i < samples; ++i) u16(w, (i / 50) % 2 ? 0x800 : static_cast<std::uint16_t>(-0x800));
  return w;
}

// The audio service is opened and installed before the two managers are created. Seven effect
// types share one short clip. EQUIP is left out on purpose: tests use it as the type without a
// clip, and the loader test checks that it gets one.
struct sound_fixture : toolkit_fixture {
  engine::audio* audio = nullptr;
  ns_sound::sound_bgm_mgr* music = nullptr;
  ns_sound::sound_effect_mgr* effects = nullptr;
  std::shared_ptr<const engine::sound_clip> clip;  // 0.25 s

  void SetUp() override {
    toolkit_fixture::SetUp();
    audio = &rt->emplace_service<engine::audio>();
    audio->open();
    audio->install(*rt);
    music = rt->create_object("sound_bgm_mgr")->add_component<ns_sound::sound_bgm_mgr>();
    effects = rt->create_object("sound_effect_mgr")->add_component<ns_sound::sound_effect_mgr>();
    clip = engine::sound_clip::from_memory(make_wav(250)).asset;
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with an empty
    // clip.
    ASSERT_TRUE(clip);
    for (effect t : {effect::BTN_CLICK, effect::GOLD_PICK, effect::HURT_1, effect::HURT_2, effect::HIT_BUMP_FIRE,
                     effect::MONSTER_KILL, effect::REWARD})
      effects->add_effect(t, clip);
  }
  // A silent clip counts as having no length, so waits based on this shrink to their fixed part.
  float clip_length() const { return clip->silent() ? 0.0f : clip->length(); }
};

TEST_F(sound_fixture, effect_limits_per_type_gold_and_total) {
  // No frame runs during this test, so no count is released and the totals simply add up.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(effects->play_effect(effect::GOLD_PICK, 1.0f, false));
  EXPECT_FALSE(effects->play_effect(effect::GOLD_PICK, 1.0f, false));  // the 6th gold pick-up
  EXPECT_TRUE(effects->play_effect(effect::GOLD_PICK, 1.0f, true));    // forced, and counted
  EXPECT_EQ(effects->effect_use_count(effect::GOLD_PICK), 6);

  for (int i = 0; i < 10; ++i) EXPECT_TRUE(effects->play_effect(effect::HURT_1, 1.0f, false));
  EXPECT_FALSE(effects->play_effect(effect::HURT_1, 1.0f, false));  // the 11th of one type
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(effects->play_effect(effect::HURT_2, 1.0f, false));
  // 6 + 10 + 10 + 4 = 30. This type stands at only 4 and BTN_CLICK at 0, so the refusal that
  // follows can come only from the overall limit.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(effects->play_effect(effect::HIT_BUMP_FIRE, 1.0f, false));
  EXPECT_EQ(effects->total_playing_effect_count(), 30);
  EXPECT_FALSE(effects->play_effect(effect::BTN_CLICK, 1.0f, false));  // the 31st
  EXPECT_TRUE(effects->play_effect(effect::BTN_CLICK, 1.0f, true));
  EXPECT_EQ(effects->total_playing_effect_count(), 31);

  // Unknown clips, zero volume and a missing type are refused quietly.
  EXPECT_FALSE(effects->play_effect(effect::EQUIP, 1.0f, true));
  EXPECT_FALSE(effects->play_effect(effect::BTN_CLICK, 0.0f, true));
  EXPECT_FALSE(effects->add_effect(effect::BTN_CLICK, clip));
  EXPECT_FALSE(effects->add_effect(effect::NONE, clip));

  EXPECT_TRUE(effects->stop_effect());
  EXPECT_EQ(effects->total_playing_effect_count(), 0);
  // Stopping also clears the count per type: gold pick-ups stood at 6, over their limit of 5, and
  // may sound again.
  EXPECT_TRUE(effects->play_effect(effect::GOLD_PICK, 1.0f, false));
}

TEST_F(sound_fixture, counts_are_released_in_game_time_and_never_below_zero) {
  EXPECT_TRUE(effects->play_effect(effect::REWARD, 1.0f, false));
  EXPECT_TRUE(effects->play_effect(effect::REWARD, 1.0f, false));
  EXPECT_EQ(effects->effect_use_count(effect::REWARD), 2);
  rt->set_time_scale(0.0f);
  seconds(2.0);
  EXPECT_EQ(effects->effect_use_count(effect::REWARD), 2);  // paused game: nothing released
  rt->set_time_scale(1.0f);
  // A count may be held for the clip's length plus 0.1 s, here 0.25 + 0.1 = 0.35 s of game time.
  // Two frames are added for rounding.
  seconds(clip_length() + 0.1 + 2 * FRAME);
  EXPECT_EQ(effects->effect_use_count(effect::REWARD), 0);
  // With the count already at 0 the call still succeeds but does not go below it. A type without a
  // clip gives false.
  EXPECT_TRUE(effects->sub_effect_use_item(effect::REWARD));
  EXPECT_EQ(effects->effect_use_count(effect::REWARD), 0);
  EXPECT_FALSE(effects->sub_effect_use_item(effect::EQUIP));
}

TEST_F(sound_fixture, battle_effects_wait_while_a_full_screen_menu_is_open) {
  auto& helper = ns_sound::sound_helper::instance();
  EXPECT_TRUE(helper.play_effect_gold_pick());
  engine::game_object* layer = rt->create_object("popup_full");
  // The tagged layer with a child under it closes the gate for battle sounds. Button and reward
  // sounds are not behind the gate and still play.
  layer->set_tag("popup_full");
  layer->create_child("some_menu");
  EXPECT_FALSE(helper.is_battle_effect_enable());
  EXPECT_FALSE(helper.play_effect_gold_pick());
  EXPECT_FALSE(helper.play_effect_monster_kill());
  EXPECT_FALSE(helper.play_effect_hurt(effect::HURT_1));
  EXPECT_TRUE(helper.play_effect_btn_click());
  EXPECT_TRUE(helper.play_effect_reward());
  // Immediate destruction opens the gate within this same frame, so no frame has to run before the
  // next check.
  rt->destroy_immediate(layer);
  EXPECT_TRUE(helper.play_effect_monster_kill());
  // The hero's attack never sounds; the hero's hurt picks one of five.
  EXPECT_FALSE(helper.play_effect_attack_hero());
  // The pick is random, so 50 draws check that it stays within 101 to 105, both ends included.
  for (int i = 0; i < 50; ++i) {
    const effect t = helper.get_random_hurt_type_hero();
    EXPECT_GE(static_cast<int>(t), 101);
    EXPECT_LE(static_cast<int>(t), 105);
  }
  // A negative number gives no effect, while 40, which has no sound of its own, falls back to the
  // normal hit.
  EXPECT_EQ(helper.get_effect_hit_bump(-1), effect::NONE);
  EXPECT_EQ(helper.get_effect_hit_bump(11), effect::HIT_BUMP_DARK);
  EXPECT_EQ(helper.get_effect_hit_bump(40), effect::HIT_BUMP_NORMAL);
  EXPECT_FALSE(helper.play_effect_skill(-1));
  EXPECT_FALSE(helper.play_effect_skill(3));  // no skill is mapped
}

TEST_F(sound_fixture, music_table_and_group_requests) {
  auto& table = ns_sound::bgm_data_mgr::instance();
  EXPECT_EQ(table.index_list().size(), 3u);
  EXPECT_EQ(table.get_filename(bgm::TITLE), "title");
  EXPECT_EQ(table.get_item(bgm::WORLDMAP), nullptr);
  EXPECT_EQ(table.get_group_count(group::NORMAL), 1);

  auto& helper = ns_sound::sound_helper::instance();
  for (group g : {group::WORLDMAP, group::DUNGEON_ORDEAL_LOBBY, group::PVP, group::NONE}) EXPECT_FALSE(helper.play_bgm(g));
  EXPECT_TRUE(helper.play_bgm(group::TITLE));
  EXPECT_EQ(music->current_group_type(), group::NONE);  // until the clip arrives
  // play_bgm() returning true means only that the request was accepted. The group changes when the
  // clip has been loaded, for which three frames are allowed.
  frames(3);
  EXPECT_EQ(music->current_group_type(), group::TITLE);
  EXPECT_EQ(music->current_bgm_type(), bgm::TITLE);
  EXPECT_FALSE(helper.play_bgm(group::TITLE));  // the playing group is not restarted
  EXPECT_TRUE(helper.play_bgm(group::NORMAL));
  frames(3);
  EXPECT_EQ(music->current_group_type(), group::NORMAL);
  // One start for TITLE and one for NORMAL: the refused repeat of TITLE did not touch the source.
  EXPECT_EQ(music->audio_source_->play_count(), 2);
}

TEST_F(sound_fixture, volume_zero_stops_and_a_rise_asks_the_scene_again) {
  auto& helper = ns_sound::sound_helper::instance();
  ASSERT_TRUE(helper.play_bgm(group::TITLE));
  frames(3);
  int asked = 0;
  auto& bus = game_event_mgr::instance();
  bus.event_bgm_set.add(this, [&](void) { ++asked; });
  music->set_volume(0.0f);
  EXPECT_EQ(music->current_group_type(), group::NONE);
  // At volume zero even a direct request to the manager is refused.
  EXPECT_FALSE(music->play_bgm(bgm::TITLE, group::TITLE, true));
  music->set_volume(0.6f);
  frames(3);
  // Leaving zero does not resume the old track by itself. The event is raised once, so that
  // whoever listens can choose the music again.
  EXPECT_EQ(asked, 1);
  seconds(1.0);  // the silent fade of the stop has ended
  music->set_volume(0.8f);
  frames(3);
  EXPECT_EQ(asked, 1);  // a rise between two positive values only changes the source
  EXPECT_FLOAT_EQ(music->audio_source_->volume(), 0.8f);
  bus.event_bgm_set.remove(this);
}

TEST_F(sound_fixture, a_one_track_group_starts_again_after_its_end_and_fades_linearly) {
  auto& helper = ns_sound::sound_helper::instance();
  ASSERT_TRUE(helper.play_bgm(group::TITLE));
  frames(3);
  ASSERT_EQ(music->audio_source_->play_count(), 1);
  const float length = music->audio_source_->clip()->length();
  // The exact count of 2 below needs a track longer than the half second of slack; otherwise a
  // second end could fall inside the same wait.
  ASSERT_GT(length, 1.0f);
  // While the game is paused the end watch waits.
  rt->set_time_scale(0.0f);
  seconds(length + 1.0);
  EXPECT_EQ(music->audio_source_->play_count(), 1);
  rt->set_time_scale(1.0f);
  // The pause used up none of the track's time, so a whole length must pass from here before the
  // restart.
  seconds(length + 0.5);
  EXPECT_EQ(music->audio_source_->play_count(), 2);
  EXPECT_EQ(music->current_group_type(), group::TITLE);

  // The 0.7 s fade: half-way the volume is about half.
  music->set_volume(1.0f);
  EXPECT_TRUE(helper.stop_bgm());
  // The group is cleared as soon as the stop is asked for, while the sound is still fading.
  EXPECT_EQ(music->current_group_type(), group::NONE);
  seconds(0.35);
  // 0.35 / 0.7 is half of the fade. The tolerance of 0.06 equals about 0.04 s of fading and
  // absorbs whole-frame steps.
  EXPECT_NEAR(music->audio_source_->volume(), 0.5f, 0.06f);
  seconds(0.5);
  // After 0.85 s the fade is over: the clip is let go and the source is back at full volume, so
  // the next track does not start silent.
  EXPECT_EQ(music->audio_source_->clip(), nullptr);
  EXPECT_FLOAT_EQ(music->audio_source_->volume(), 1.0f);
}

TEST_F(sound_fixture, the_loader_hands_the_baked_effects_over_once) {
  auto* loader = rt->create_object("sound_loader")->add_component<ns_sound::sound_loader>();
  EXPECT_GE(loader->fill_from_index(), 30);
  EXPECT_TRUE(loader->load());
  // The second call has nothing left to hand over and says so.
  EXPECT_FALSE(loader->load());
  EXPECT_NE(effects->get_effect(effect::EQUIP), nullptr);
  EXPECT_NE(effects->get_effect(effect::LEVELUP), nullptr);
}

}  // namespace
