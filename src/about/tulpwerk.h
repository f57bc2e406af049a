#pragma once
// The maker's addresses, in one place. The program keeps no configuration file, so these
// are its settings; change them here.

namespace vf::about {

inline constexpr char kNaam[] = "TULPWERK";
inline constexpr char kEmail[] = "info@tulpwerk.example";
inline constexpr char kMailOnderwerp[] = "Een bedenking, een vraagje, ... voor TULPWERK.";
// The web label shows the short address; a click opens the program's own page on the site.
inline constexpr char kWebTekst[] = "www.tulpwerk.example";
inline constexpr char kWebAdres[] = "https://www.tulpwerk.example/verfvonk/";

}  // namespace vf::about
