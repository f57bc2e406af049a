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
// Around a thumbnail whose shape leaves part of its box free: neutral, so the grid stays calm.
inline constexpr unsigned kMat = 0x00A8A8A8;
// The menu's frame holds a painting of another shape on a light mat.
inline constexpr unsigned kPassePartout = 0x00D8E8F0;
}  // namespace vf::kleur
