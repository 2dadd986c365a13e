/*
 * Builds the single shared instance of each converter and fills those that have pairs. The first
 * call to an instance function runs the private constructor, which calls init; init empties both
 * maps and then writes each pair into both, so a lookup in either direction is a plain hash find.
 * No public method changes the tables afterwards. Where two pairs share a value, the order of the
 * calls decides what the reverse lookup answers.
 */
#include "game/core/convert/converters.h"

using ns_timer::timer_enum;
using lang = lang_enum::lang_type;

// The static is built on the first call and later calls return that same object. This has to be a
// member function because the constructors are private.
#define CM_CONVERTER_INSTANCE(cls) \
  cls& cls::instance() {           \
    static cls inst;               \
    return inst;                   \
  }

CM_CONVERTER_INSTANCE(converter_ability_skill_mgr)
CM_CONVERTER_INSTANCE(converter_ability_stat_mgr)
CM_CONVERTER_INSTANCE(converter_ad_timer_mgr)
CM_CONVERTER_INSTANCE(converter_bullet_damage_mgr)
CM_CONVERTER_INSTANCE(converter_chat_channel_lang_mgr)
CM_CONVERTER_INSTANCE(converter_cooltime_ability_mgr)
CM_CONVERTER_INSTANCE(converter_lang_asset_mgr)
CM_CONVERTER_INSTANCE(converter_damage_effect_mgr)
CM_CONVERTER_INSTANCE(converter_effect_particle_mgr)
CM_CONVERTER_INSTANCE(converter_skill_effect_mgr)
CM_CONVERTER_INSTANCE(converter_bullet_sound_effect_mgr)
CM_CONVERTER_INSTANCE(converter_damage_sound_effect_mgr)
CM_CONVERTER_INSTANCE(converter_skill_sound_efect_mgr)

#undef CM_CONVERTER_INSTANCE

// --- abilities and stats ----------------------------------------------------
// Ability indexes: ATK_SPEED_ADD 2, CRITICAL_PROB_ADD 4, CRITICAL_RATIO_ADD 6,
// ATK_ADD_MYSELF 30, CRITICAL_RATIO_ADD_X 84. Stats: ATTACK 0,
// ATTACK_SPEED 7, CRITICAL_RATIO 8, CRITICAL_PROB 9.

void converter_ability_stat_mgr::init() {
  // Has to come before the pairs: it clears both maps, so calling it last would leave each lookup
  // answering -1.
  converter_abstract::init();
  init_stat_attack();
  init_stat_attack_speed();
  init_stat_critical_ratio();
  init_stat_critical_prob();
}
void converter_ability_stat_mgr::init_stat_attack() { init_internal(30, 0); }
void converter_ability_stat_mgr::init_stat_attack_speed() { init_internal(2, 7); }
void converter_ability_stat_mgr::init_stat_critical_ratio() {
  // Two abilities feed stat 8, so get_stat_type answers 8 for both 6 and 84. In the reverse map
  // the second call overwrites the first, so get_ability_type(8) answers 84; swapping the two
  // calls would make it 6.
  init_internal(6, 8);
  init_internal(84, 8);
}
void converter_ability_stat_mgr::init_stat_critical_prob() { init_internal(4, 9); }

// --- ads and their cooldown timers -------------------------------------------

void converter_ad_timer_mgr::init() {
  converter_abstract::init();
  // The ad indexes have gaps: 13, for one, has no pair, so get_timer_type(13) answers NONE. Each
  // timer appears once, so no pair hides another in get_ad_index.
  init_internal(0, timer_enum::type::AD_COOLTIME_PICK_SKILL);
  init_internal(5, timer_enum::type::AD_COOLTIME_FAIRY_GOLD);
  init_internal(6, timer_enum::type::AD_COOLTIME_FAIRY_STARSTONE);
  init_internal(7, timer_enum::type::AD_COOLTIME_KEY_DUNGEON_DAY);
  init_internal(8, timer_enum::type::AD_COOLTIME_KEY_DUNGEON_AWAKENING);
  init_internal(9, timer_enum::type::AD_COOLTIME_KEY_DUNGEON_CN);
  init_internal(10, timer_enum::type::AD_COOLTIME_ROULETTE_TYPE_1);
  init_internal(11, timer_enum::type::AD_COOLTIME_ROULETTE_TYPE_2);
  init_internal(12, timer_enum::type::AD_COOLTIME_REBIRTH_REWARD_BUFF);
  init_internal(14, timer_enum::type::AD_COOLTIME_BUFF_ATK);
  init_internal(15, timer_enum::type::AD_COOLTIME_BUFF_GOLD);
  init_internal(16, timer_enum::type::AD_COOLTIME_BUFF_GAME_SPEED);
  init_internal(22, timer_enum::type::AD_COOLTIME_KEY_DUNGEON_COLLAB);
}

// --- bullets and damage kinds --------------------------------------------------

void converter_bullet_damage_mgr::init() {
  converter_abstract::init();
  // A bullet without a pair, such as 50, gets -1 from get_damage_type, so callers have to test for
  // that before casting back.
  init_internal(49, 23);  // PARTICLE_FIREBALL_PINK -> PARTICLE_EXPLOSION_FIREBALL_PINK
  init_internal(53, 24);  // PARTICLE_MAGIC_PINK -> PARTICLE_EXPLOSION_MAGIC_PINK
  init_internal(58, 25);  // PARTICLE_FROST_MISSILE -> PARTICLE_EXPLOSION_LASER
}

// --- chat channels and languages ----------------------------------------------
// Both Chinese languages share channel CN (the later pair wins that way).

void converter_chat_channel_lang_mgr::init() {
  using ch = ns_chat::chat_enum::channel;
  converter_abstract::init();
  init_internal(ch::ENG, lang::ENG);
  init_internal(ch::KR, lang::KR);
  init_internal(ch::CN, lang::ZH_CN);
  // Written after ZH_CN, so get_lang_type(ch::CN) answers ZH_TW, while get_channel answers CN for
  // either language.
  init_internal(ch::CN, lang::ZH_TW);
  init_internal(ch::JP, lang::JP);
  init_internal(ch::GER, lang::GER);
  init_internal(ch::FR, lang::FR);
  init_internal(ch::POR, lang::POR);
  init_internal(ch::SPN, lang::SPN);
  init_internal(ch::THAILAND, lang::THAI);
  init_internal(ch::VIETNAM, lang::VIET);
}

// --- languages and their asset labels -------------------------------------------

void converter_lang_asset_mgr::init() {
  converter_abstract::init();
  init_internal(lang::ENG, "lang_eng");
  init_internal(lang::KR, "lang_kr");
  init_internal(lang::ZH_CN, "lang_cn");
  init_internal(lang::ZH_TW, "lang_tw");
  init_internal(lang::JP, "lang_jp");
  init_internal(lang::GER, "lang_ger");
  init_internal(lang::FR, "lang_fr");
  init_internal(lang::POR, "lang_por");
  init_internal(lang::SPN, "lang_spn");
  // get_lang_type compares whole labels, so this exact spelling is the key; "lang_thai" would
  // answer NONE.
  init_internal(lang::THAI, "lang_tai");
  init_internal(lang::VIET, "lang_vet");
}
