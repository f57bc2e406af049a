#pragma once
// The colours the screens share, written &H00BBGGRR as they were designed; vbColor()
// turns them into QColors.

namespace vf::kleur {
inline constexpr unsigned kGrijs = 0x00E0E0E0;        // the screens' background
inline constexpr unsigned kRood = 0x000000FF;
inline constexpr unsigned kBlauw = 0x00FF0000;
inline constexpr unsigned kDonkerblauw = 0x00C00000;
inline constexpr unsigned kMarine = 0x00800000;
inline constexpr unsigned kLichtgeel = 0x00C0FFFF;    // the settings and the toolbar
inline constexpr unsigned kTitelTekst = 0x80000009;   // the system's title-bar text
}  // namespace vf::kleur
