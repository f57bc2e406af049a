#pragma once
// The fixed table of 19 painters with four paintings each. Every screen that
// shows a painter or a painting takes it from here; nothing changes it at run
// time and nothing is read from a data file except the images themselves.

#include <optional>
#include <string>
#include <string_view>

namespace vf::catalogue {

// Painter index k: 1..19, in alphabetical order of the painters' file-name
// prefixes (the value of gKeuze). Painting position j: 1..4, from the top of
// the information screen's column. An index outside those ranges matches no
// row and gives std::nullopt; callers then leave their control as it is.
//
// Texts are UTF-8 views into static storage: valid for the whole run and
// NUL-terminated, so they convert with QString::fromUtf8 without a copy.
//
// The lookups in UpperCamel are the design's (SchilderNaam, SchilderKop,
// SchilderBio, HoofdSchilderij, SchilderijTitel, SchilderijBestand); the
// others are ours, in lowerCamel.
class Catalogus {
public:
    static constexpr int kAantalSchilders = 19;
    static constexpr int kSchilderijenPerSchilder = 4;

    // programmaMap: the folder that holds the executable (and Beeld beside
    // it), without a trailing separator, as the toolkit reports it.
    explicit Catalogus(std::string programmaMap);

    // Display name, e.g. "Albrecht Dürer": shown under the menu's preview.
    static std::optional<std::string_view> SchilderNaam(int k);
    // Window caption of the information screen, e.g. "  ALBRECHT  DURER".
    static std::optional<std::string_view> SchilderKop(int k);
    // Dutch biography; every paragraph, the last one too, ends in "\r\n".
    static std::optional<std::string_view> SchilderBio(int k);
    // Position 1..4 of the painting that stands for painter k everywhere.
    static std::optional<int> HoofdSchilderij(int k);
    // The painting's Dutch title alone, the same on every screen.
    static std::optional<std::string_view> SchilderijTitel(int k, int j);
    // The image's bare file name inside Beeld, e.g. "Vermeer-Het melkmeisje.jpg".
    static std::optional<std::string_view> schilderijBestandsnaam(int k, int j);

    // Full path of the image: programmaMap + "/Beeld" + "/" + file name,
    // handed unchanged to the picture loader.
    std::optional<std::string> SchilderijBestand(int k, int j) const;

    const std::string& programmaMap() const { return programmaMap_; }

private:
    std::string programmaMap_;
};

}  // namespace vf::catalogue
