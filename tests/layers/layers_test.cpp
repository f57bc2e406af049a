// The folders of src/ as layers: a folder includes only its own headers and those of the
// layers below it. Screen areas share a layer, so one screen never sees another's class;
// only app/ on top knows every screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> kLaag = {
    {"toolkit", 0}, {"board", 0}, {"catalogue", 0},                 // no screens, no flow
    {"music", 1},   {"speech", 1},                                    // services on the toolkit
    {"flow", 2},                                                      // what screens share
    {"menu", 3},    {"puzzle", 3},  {"info", 3}, {"help", 3}, {"about", 3}, {"album", 3},
    {"vraag", 3},  // screen areas
    {"app", 4},
};
// Plain C++ layers: no Qt at all.
const std::vector<std::string> kZonderQt = {"board", "catalogue"};

// Every include of a folder that its layer may not see, as "file: include".
std::vector<std::string> overtredingen(const fs::path& src)
{
    std::vector<std::string> fouten;
    const std::regex include(R"(^\s*#\s*include\s*[<"]([a-z]+)/[^>"]+[>"])");
    const std::regex qt(R"(^\s*#\s*include\s*<Q)");
    for (const auto& map : fs::directory_iterator(src)) {
        if (!map.is_directory())
            continue;
        const std::string naam = map.path().filename().string();
        const auto eigen = kLaag.find(naam);
        if (eigen == kLaag.end()) {
            fouten.push_back(naam + "/: a folder outside the layers");
            continue;
        }
        const bool zonderQt = std::find(kZonderQt.begin(), kZonderQt.end(), naam) != kZonderQt.end();
        for (const auto& bestand : fs::recursive_directory_iterator(map.path())) {
            const auto ext = bestand.path().extension();
            if (ext != ".h" && ext != ".cpp")
                continue;
            std::ifstream in(bestand.path());
            std::string regel;
            while (std::getline(in, regel)) {
                const std::string waar = naam + "/" + bestand.path().filename().string() + ": " + regel;
                std::smatch m;
                if (std::regex_search(regel, m, include)) {
                    const auto doel = kLaag.find(m[1].str());
                    if (doel != kLaag.end() && doel->first != naam && doel->second >= eigen->second)
                        fouten.push_back(waar);
                }
                if (zonderQt && std::regex_search(regel, qt))
                    fouten.push_back(waar);
            }
        }
    }
    return fouten;
}

void schrijf(const fs::path& pad, const std::string& tekst)
{
    fs::create_directories(pad.parent_path());
    std::ofstream(pad) << tekst;
}

TEST(Layers, SourcesKeepToTheirLayers)
{
    EXPECT_EQ(overtredingen(VERFVONK_SRC_DIR), std::vector<std::string>{});
}

// The check itself, on a small tree with one fault of each kind beside allowed includes.
TEST(Layers, CheckFindsEachKindOfFault)
{
    const fs::path boom = fs::temp_directory_path() / ("verfvonk-lagen-" + std::to_string(::getpid()));
    fs::remove_all(boom);
    schrijf(boom / "puzzle/frmPuzzel.cpp",
            "#include \"puzzle/frmPuzzel.h\"\n#include \"flow/navigatie.h\"\n#include \"board/board.h\"\n"
            "#include \"menu/frmMenu.h\"\n");
    schrijf(boom / "flow/navigatie.h", "#include \"toolkit/form.h\"\n#include \"app/schermen.h\"\n");
    schrijf(boom / "board/board.h", "#include <vector>\n#include <QString>\n");
    schrijf(boom / "app/schermen.cpp", "#include \"menu/frmMenu.h\"\n#include \"puzzle/frmPuzzel.h\"\n");
    schrijf(boom / "extra/iets.cpp", "\n");
    const std::vector<std::string> fouten = overtredingen(boom);
    fs::remove_all(boom);
    const std::vector<std::string> verwacht = {
        "board/board.h: #include <QString>",
        "extra/: a folder outside the layers",
        "flow/navigatie.h: #include \"app/schermen.h\"",
        "puzzle/frmPuzzel.cpp: #include \"menu/frmMenu.h\"",
    };
    std::vector<std::string> gesorteerd = fouten;
    std::sort(gesorteerd.begin(), gesorteerd.end());
    EXPECT_EQ(gesorteerd, verwacht);
}

}  // namespace
