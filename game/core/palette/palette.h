// The game's palette: every colour a screen draws text or panels in. Texts
// keep WCAG AA (4.5:1, 3:1 from 24 px) against what they are drawn on: the
// "on light" inks against the cream panels, the "on dark" inks against the
// night panels and the sky. A number on a coloured fill takes an ink outline.
// Each colour is given as a colour and, for rich-text tags, as "#RRGGBB".
#pragma once

#include "engine/core/math.h"

namespace ns_palette {

constexpr engine::color rgb(unsigned v, float a = 1.0f) {
  return {static_cast<float>((v >> 16) & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
          static_cast<float>(v & 0xFF) / 255.0f, a};
}

// --- panels --------------------------------------------------------------------------
constexpr engine::color paper = rgb(0xFFF7E8);   // dialog panels
constexpr engine::color card = rgb(0xF5EDDE);    // cards on a panel
constexpr engine::color night = rgb(0x2B2440);   // dark panels and toasts
constexpr engine::color backdrop = rgb(0x453A5E);  // the screens behind the panels
constexpr engine::color dim = rgb(0x14101F, 0.6f);  // the layer under a modal dialog

// --- inks on light panels (paper, card) ------------------------------------------
constexpr engine::color ink = rgb(0x35294A);      // 12.6:1 on paper
constexpr engine::color ink_soft = rgb(0x5E5573);  // 6.5:1: hints, versions, captions
constexpr engine::color ink_value = rgb(0x1D5B9E);  // 6.5:1: names, numbers picked out
constexpr engine::color ink_warn = rgb(0xA4262C);   // 6.8:1: errors, warnings
constexpr engine::color ink_good = rgb(0x2A6F2E);   // 5.6:1
inline constexpr const char* HEX_VALUE = "#1D5B9E";
inline constexpr const char* HEX_WARN = "#A4262C";

// --- inks on dark panels (night, backdrop) ----------------------------------------
constexpr engine::color light = rgb(0xFFFFFF);
constexpr engine::color light_gold = rgb(0xFFE27A);  // 11.5:1 on night, 8.1:1 on backdrop
constexpr engine::color light_warn = rgb(0xFF8A80);  // 6.4:1 on night
constexpr engine::color light_good = rgb(0x8EE59B);  // 10:1 on night
inline constexpr const char* HEX_LIGHT_GOLD = "#FFE27A";
inline constexpr const char* HEX_LIGHT_WARN = "#FF8A80";
inline constexpr const char* HEX_LIGHT_GOOD = "#8EE59B";

// --- fills (buttons, gauges, badges): text on them is outlined in ink ------------
constexpr engine::color fill_purple = rgb(0x7E64C4);
constexpr engine::color fill_lavender = rgb(0xB79BEA);
constexpr engine::color fill_sky = rgb(0x6EC1F5);
constexpr engine::color fill_green = rgb(0x7DD8A6);
constexpr engine::color fill_yellow = rgb(0xFFD45C);
constexpr engine::color fill_red = rgb(0xFF8A7A);
constexpr engine::color outline = ink;

}  // namespace ns_palette
