/*
 * Looks up built-in facts about painters and their paintings by number, from a constant table held
 * in the program itself. A caller gives a painter number k and, for a painting, a position j, both
 * counted from 1. Two helpers check those numbers and turn them into pointers into the table, and
 * the public methods turn a null pointer into an empty optional, so a bad number is an ordinary
 * answer and not an error. The table does not change while the program runs, so there is no order
 * in which the lookups must be called. The one thing an object adds is the program folder given at
 * construction, which is used to build a picture's full path.
 */
#include "catalogue/catalogus.h"

#include <array>
#include <utility>

namespace vf::catalogue {

namespace {

// One painting: what the player reads and what is loaded from disk, kept side by side. The rows
// fill this struct by position, as {"Mona Lisa", "Leonardo-Mona Lisa.jpg"}, and both fields have
// the same type. Changing the order of the fields here, or of the two strings in a row, would
// therefore still compile, but titles would come out as file names and the other way round.
struct Schilderij {
    // May hold characters that a file name on Windows cannot, such as the question mark in
    // "Wanneer trouw je?", whose file is "Gauguin-Wanneer trouw je.jpg". The biographies cite
    // paintings by this title, as in ‘De korenoogst’, and nothing in the code ties the two
    // together, so a changed title means that the painter's bio has to be edited as well.
    std::string_view titel;
    // Must match the name on disk letter for letter. It can differ from the title in more than
    // punctuation: "De korenoogst" is stored as "Bruegel-De oogst.jpg" and "De lunch van de
    // roeiers" as "Renoir-Het ontbijt van de roeiers.jpg". The part before the hyphen is a short
    // form without spaces or accents, such as "ElGreco" or "Durer", while the rest may keep its
    // accents, as in "Gauguin-De siësta.jpg".
    std::string_view bestand;  // inside Beeld; stored, never built from the title
};

// One painter with everything the lookups can return. The rows name the fields (.naam, .kop and so
// on), and C++20 requires such initialisers in the order of declaration, so moving a field here
// means moving it in each row too. The struct has to stay a plain aggregate without a constructor
// of its own, or that way of writing the rows stops compiling. Text is held as string_view over
// literals, which lets the whole table be constexpr and keeps the characters alive as long as the
// program runs.
struct Schilder {
    // The name as shown to the player, with its accents: "Édouard Manet", where the heading has "
    // EDOUARD  MANET". It is not the key for the order of the rows: "Vincent van Gogh" stands
    // between VanEyck and Velazquez because his files begin with "VanGogh".
    std::string_view naam;
    // Stored rather than derived from naam: a heading may spell a name
    // differently from the display name.
    std::string_view kop;
    // Counts from 1 like the j of the painting lookups, so it can be passed on to them as it is,
    // without adding or subtracting one. For Botticelli it is 3, which is "De geboorte van Venus",
    // at index 2 of the array below. The compiler does not check the range: a value outside it
    // would still build, and the painting lookups would then answer with nothing for that
    // painter's main work.
    int hoofd;  // position 1..4 of the main painting
    // The order within a row carries meaning: position j of the public methods is index j - 1
    // here, and hoofd points into the same order. Swapping two paintings in a row without
    // adjusting hoofd would quietly make another one the main painting. With Monet, for instance,
    // hoofd is 4 for "Impressie, opkomende zon"; moving that work to the front would need hoofd 1.
    std::array<Schilderij, Catalogus::kSchilderijenPerSchilder> schilderijen;
    // Running text in which "\r\n" ends a paragraph, the last one included, with no empty line in
    // between. The pieces in a row are adjacent literals that the compiler joins without adding
    // anything, so the space at the end of a source line is part of the text; leave it out and two
    // words run together. Line breaks in the source do not show in the text, which leaves the
    // wrapping to whatever displays it.
    std::string_view bio;
};

// Rows in the order of the painters' file-name prefixes; row k - 1 is painter k.
// The row count is part of the type, so a missing or extra row does not compile.
constexpr std::array<Schilder, Catalogus::kAantalSchilders> kSchilders{{
    // 1: Botticelli
    {
        .naam = "Sandro Botticelli",
        .kop = "  SANDRO  BOTTICELLI",
        .hoofd = 3,
        .schilderijen = {{
            {"Primavera", "Botticelli-Primavera.jpg"},
            {"De aanbidding der koningen", "Botticelli-De aanbidding der koningen.jpg"},
            {"De geboorte van Venus", "Botticelli-De geboorte van Venus.jpg"},
            {"Portret van een jonge vrouw", "Botticelli-Portret van een jonge vrouw.jpg"},
        }},
        .bio =
            "Sandro Botticelli (1445–1510) werd geboren in Florence, in Italië. Eigenlijk heette "
            "hij Alessandro Filipepi. Botticelli betekent ‘tonnetje’: zo noemden ze eerst zijn "
            "dikke oudere broer, en later kreeg Sandro die bijnaam ook.\r\n"
            "Hij leerde schilderen bij de schilder Filippo Lippi en werd al snel zelf beroemd. De "
            "rijke familie Medici, die in Florence de baas was, gaf hem veel opdrachten. In ‘De "
            "aanbidding der koningen’ schilderde hij leden van die familie als bezoekers bij het "
            "kindje Jezus. Helemaal rechts kijkt een man in een gele mantel je recht aan: dat is "
            "waarschijnlijk Botticelli zelf.\r\n"
            "Zijn bekendste werken zijn ‘De geboorte van Venus’ en ‘Primavera’. Op ‘De geboorte "
            "van Venus’ staat de godin van de liefde op een grote schelp. De wind blaast haar "
            "naar de kust. ‘Primavera’ betekent ‘lente’: in een tuin vol bloemen en "
            "sinaasappelbomen staan goden en godinnen, en Flora strooit bloemen rond.\r\n"
            "Op ‘Portret van een jonge vrouw’ zie je een vrouw van opzij, in een rode jurk. Haar "
            "lange gouden haar zit vol vlechten en parels.\r\n"
            "Botticelli hielp ook mee aan de muurschilderingen in de Sixtijnse Kapel in Rome. Na "
            "zijn dood raakte hij lang vergeten. Pas in de negentiende eeuw gingen mensen zijn "
            "werk weer prachtig vinden. Nu staan er elke dag lange rijen bezoekers voor het "
            "museum in Florence waar zijn schilderijen hangen.\r\n",
    },
    // 2: Bruegel
    {
        .naam = "Pieter Bruegel de Oude",
        .kop = "  PIETER  BRUEGEL  DE  OUDE",
        .hoofd = 4,
        .schilderijen = {{
            {"De toren van Babel", "Bruegel-De toren van Babel.jpg"},
            {"De Nederlandse spreekwoorden", "Bruegel-De Nederlandse spreekwoorden.jpg"},
            {"De korenoogst", "Bruegel-De oogst.jpg"},
            {"De jagers in de sneeuw", "Bruegel-De jagers in de sneeuw.jpg"},
        }},
        .bio =
            "Pieter Bruegel de Oude (1525–1569) leefde in de tijd dat Nederland en België samen "
            "de Nederlanden heetten. Waar hij geboren is, weet niemand precies, en ook zijn "
            "geboortejaar is een schatting. Hij werkte in Antwerpen en later in Brussel, waar hij "
            "ook gestorven is.\r\n"
            "Als jonge schilder maakte hij een lange reis naar Italië. Onderweg trok hij over de "
            "hoge Alpen, en zulke bergen zie je later terug in veel van zijn landschappen.\r\n"
            "Bruegel schilderde graag gewone mensen: boeren die werken, feesten en dansen. Daarom "
            "noemde men hem ook wel ‘Boeren-Bruegel’. In ‘De Nederlandse spreekwoorden’ heeft hij "
            "meer dan honderd spreekwoorden verstopt. Iemand loopt met zijn hoofd tegen de muur "
            "en een ander vist achter het net. Hoeveel vind jij er?\r\n"
            "Voor een rijke koopman uit Antwerpen schilderde hij een reeks over de seizoenen. "
            "Daarbij hoort ‘De jagers in de sneeuw’, met vermoeide jagers en schaatsers op het "
            "ijs. Ook ‘De korenoogst’ hoort erbij: boeren maaien het koren en rusten uit onder "
            "een boom. In ‘De toren van Babel’ zie je hoe mensen een toren tot in de hemel wilden "
            "bouwen. Twee van zijn zonen werden later ook bekende schilders. Een van hen heette "
            "ook Pieter, en daarom noemen we de vader ‘de Oude’.\r\n",
    },
    // 3: Caravaggio
    {
        .naam = "Caravaggio",
        .kop = "  CARAVAGGIO",
        .hoofd = 2,
        .schilderijen = {{
            {"De luitspeler", "Caravaggio-De luitspeler.jpg"},
            {"De roeping van Mattheüs", "Caravaggio-De roeping van Mattheüs.jpg"},
            {"De waarzegster", "Caravaggio-De waarzegster.jpg"},
            {"De muzikanten", "Caravaggio-De muzikanten.jpg"},
        }},
        .bio =
            "Caravaggio (1571–1610) heette eigenlijk Michelangelo Merisi. Hij werd geboren in "
            "Milaan, maar zijn familie kwam uit het stadje Caravaggio. Naar dat stadje is hij "
            "genoemd.\r\n"
            "Als jonge man trok hij naar Rome. Daar maakte hij schilderijen zoals niemand ze "
            "eerder had gezien. Hij liet fel licht op zijn figuren vallen, terwijl de rest in "
            "diepe schaduw bleef. Het is alsof er in een donkere kamer plotseling een lamp "
            "aangaat. Als model nam hij gewone mensen van de straat.\r\n"
            "In ‘De roeping van Mattheüs’ valt een streep licht door een donkere kamer. Jezus "
            "wijst naar Mattheüs, die met andere mannen aan een tafel met geld zit. In ‘De "
            "waarzegster’ kijkt een meisje in de hand van een jongeman, en ondertussen trekt ze "
            "stiekem zijn ring van zijn vinger. ‘De luitspeler’ en ‘De muzikanten’ laten zien hoe "
            "graag hij muziek schilderde.\r\n"
            "Caravaggio was opvliegend: hij werd snel kwaad en kwam vaak in ruzies terecht. Na "
            "een gevecht waarbij een man omkwam, moest hij in 1606 uit Rome vluchten. Hij zwierf "
            "rond in Napels, op Malta en op Sicilië. Op weg terug naar Rome stierf hij, pas "
            "achtendertig jaar oud. Zijn spel met licht en donker werd daarna in heel Europa "
            "nagevolgd.\r\n",
    },
    // 4: Degas
    {
        .naam = "Edgar Degas",
        .kop = "  EDGAR  DEGAS",
        .hoofd = 1,
        .schilderijen = {{
            {"De dansles", "Degas-De dansles.jpg"},
            {"Blauwe danseressen", "Degas-Blauwe danseressen.jpg"},
            {"Danseressen aan de barre", "Degas-Danseressen aan de barre.jpg"},
            {"Danseressen in het roze", "Degas-Danseressen in het roze.jpg"},
        }},
        .bio =
            "Edgar Degas (1834–1917) werd geboren in Parijs, in een rijke familie. Hij begon aan "
            "een studie rechten, waarin je alles over de wetten leert. Maar hij wilde eigenlijk "
            "maar één ding: tekenen en schilderen. Urenlang zat hij in het Louvre, het grote "
            "museum van Parijs, om de oude meesters na te tekenen.\r\n"
            "Degas hoorde bij de impressionisten, samen met onder anderen Claude Monet en "
            "Pierre-Auguste Renoir. Zij schilderden snel wat je in één ogenblik ziet: het licht "
            "en de beweging. Toch werkte hij liever binnen dan buiten in de natuur. Hij "
            "hield van de stad: het theater, de paardenrennen en vooral het ballet.\r\n"
            "Meer dan de helft van zijn werk gaat over danseressen. Hij keek vaak bij de lessen "
            "en repetities van de Opera in Parijs. In ‘De dansles’ zie je een oude balletmeester "
            "met een stok, en meisjes die oefenen, wachten of aan hun rokje frunniken. In "
            "‘Danseressen aan de barre’ oefenen twee meisjes aan de barre, de stang langs de muur "
            "waar dansers zich aan vasthouden. Op de vloer staat een gieter: daarmee maakten ze "
            "de stoffige vloer nat.\r\n"
            "Degas tekende ook veel met pastelkrijt. ‘Blauwe danseressen’ en ‘Danseressen in het "
            "roze’ laten zien hoe hij met kleur kon spelen. Van 1878 tot 1881 werkte hij aan een "
            "beeldje van een jonge danseres. Ze kreeg een echt rokje aan en een echt lint in het "
            "haar! Later, toen zijn ogen slechter werden, maakte hij nog veel meer beeldjes.\r\n",
    },
    // 5: Durer
    {
        .naam = "Albrecht Dürer",
        .kop = "  ALBRECHT  DURER",
        .hoofd = 2,
        .schilderijen = {{
            {"De jonge haas", "Durer-De jonge haas.jpg"},
            {"Zelfportret met bontmantel", "Durer-Zelfportret met bontmantel.jpg"},
            {"Het rozenkransfeest", "Durer-Het rozenkransfeest.jpg"},
            {"Grote graszode", "Durer-Grote graszode.jpg"},
        }},
        .bio =
            "Albrecht Dürer (1471–1528) werd geboren in Neurenberg, in Duitsland. Zijn vader was "
            "goudsmid en Albrecht leerde eerst dat vak, maar hij wilde liever kunstenaar worden. "
            "Toen hij dertien was, tekende hij zichzelf na in de spiegel. Die tekening bestaat "
            "nog steeds!\r\n"
            "Dürer reisde twee keer naar Venetië, in Italië, om te leren van de schilders daar. "
            "In Venetië maakte hij ‘Het rozenkransfeest’ voor de kerk van de Duitse kooplieden. "
            "Het is een groot altaarstuk: een schilderij dat achter het altaar hangt, de tafel "
            "vooraan in de kerk. Hij schilderde zichzelf er ook in: rechts achteraan staat hij "
            "met een briefje in zijn hand.\r\n"
            "Hij keek heel nauwkeurig naar de natuur. ‘De jonge haas’ schilderde hij met "
            "waterverf, zo precies dat je bijna elk haartje kunt tellen. Voor ‘Grote graszode’ "
            "koos hij gewoon een pol gras met paardenbloemen en andere plantjes, alsof je plat op "
            "de grond ligt.\r\n"
            "Dürer was ook een meester in houtsneden en gravures: prenten die vele keren gedrukt "
            "konden worden. Zo werd zijn werk in heel Europa bekend. Op zijn ‘Zelfportret met "
            "bontmantel’ kijkt hij je recht aan, ernstig en deftig. Hij wist heel goed dat hij "
            "een bijzondere kunstenaar was.\r\n",
    },
    // 6: ElGreco
    {
        .naam = "El Greco",
        .kop = "  EL  GRECO",
        .hoofd = 3,
        .schilderijen = {{
            {"Jongen die een kaars aansteekt", "ElGreco-Jongen die een kaars aansteekt.jpg"},
            {"De apostelen Petrus en Paulus", "ElGreco-De apostelen Petrus en Paulus.jpg"},
            {"Gezicht op Toledo", "ElGreco-Gezicht op Toledo.jpg"},
            {"De reiniging van de tempel", "ElGreco-De reiniging van de tempel.jpg"},
        }},
        .bio =
            "El Greco (1541–1614) werd geboren op het Griekse eiland Kreta. Zijn echte naam was "
            "Domenikos Theotokopoulos. In Spanje noemden ze hem gewoon El Greco: ‘de Griek’.\r\n"
            "Op Kreta leerde hij iconen schilderen: heilige afbeeldingen op hout, met veel goud. "
            "Daarna werkte hij in Venetië en Rome, in Italië. Rond 1577 verhuisde hij naar Toledo "
            "in Spanje. Daar bleef hij de rest van zijn leven wonen en werken.\r\n"
            "Zijn schilderijen herken je meteen: de mensen zijn lang en slank, alsof ze zijn "
            "uitgerekt. De kleuren zijn fel en soms een beetje spookachtig. In ‘Gezicht op "
            "Toledo’ ligt de stad op een heuvel onder een dreigende, donkere lucht. In ‘De "
            "reiniging van de tempel’ jaagt Jezus de handelaars de tempel uit.\r\n"
            "‘Jongen die een kaars aansteekt’ is heel anders: een jongen blaast op een gloeiend "
            "kooltje, en zijn gezicht licht op in het donker. El Greco schilderde ook vaak "
            "heiligen, zoals in ‘De apostelen Petrus en Paulus’. Apostelen zijn de mannen die als "
            "eersten overal over Jezus gingen vertellen. Zijn naam zette hij op zijn schilderijen "
            "in Griekse letters. Rond 1900 werd hij opnieuw ontdekt en door moderne schilders "
            "bewonderd.\r\n",
    },
    // 7: Gauguin
    {
        .naam = "Paul Gauguin",
        .kop = "  PAUL  GAUGUIN",
        .hoofd = 2,
        .schilderijen = {{
            {"Nachtcafé in Arles", "Gauguin-Nachtcafé in Arles.jpg"},
            {"De siësta", "Gauguin-De siësta.jpg"},
            {"Wanneer trouw je?", "Gauguin-Wanneer trouw je.jpg"},
            {"Ia Orana Maria (Wees gegroet, Maria)", "Gauguin-Ia Orana Maria (Wees gegroet, Maria).jpg"},
        }},
        .bio =
            "Paul Gauguin (1848–1903) werd geboren in Parijs, maar als klein kind woonde hij een "
            "paar jaar in Peru, in Zuid-Amerika. Als jongeman voer hij als zeeman over de "
            "wereldzeeën. Daarna werkte hij bij de beurs in Parijs, waar mensen stukjes van "
            "bedrijven kopen en verkopen. Hij verdiende er veel geld. In zijn vrije tijd "
            "schilderde hij, tot hij op zijn vijfendertigste alleen nog schilder wilde zijn.\r\n"
            "In 1888 woonde hij ongeveer twee maanden samen met Vincent van Gogh in Arles, in het "
            "zuiden van Frankrijk. Daar schilderde hij ‘Nachtcafé in Arles’, met de vrouw van de "
            "caféhouder vooraan aan tafel. De twee vrienden kregen ruzie, en Gauguin vertrok "
            "weer.\r\n"
            "Gauguin verlangde naar een eenvoudig leven, ver van de grote stad. In 1891 reisde "
            "hij naar Tahiti, een eiland in de Grote Oceaan. Daar schilderde hij met felle, "
            "vlakke kleuren: roze, geel, oranje en diep groen. In ‘Ia Orana Maria (Wees gegroet, "
            "Maria)’ zie je Maria als Tahitiaanse vrouw, met het kindje Jezus op haar schouder.\r\n"
            "Ook ‘Wanneer trouw je?’ en ‘De siësta’ laten vrouwen van Tahiti zien, in de warmte "
            "van het eiland. Gauguin stierf op Hiva Oa, een ander eiland in de Grote Oceaan. Na "
            "zijn dood werden zijn heldere kleuren een groot voorbeeld voor jonge schilders.\r\n",
    },
    // 8: Leonardo
    {
        .naam = "Leonardo da Vinci",
        .kop = "  LEONARDO  DA  VINCI",
        .hoofd = 1,
        .schilderijen = {{
            {"Mona Lisa", "Leonardo-Mona Lisa.jpg"},
            {"Het Laatste Avondmaal", "Leonardo-Het Laatste Avondmaal.jpg"},
            {"Dame met de hermelijn", "Leonardo-Dame met de hermelijn.jpg"},
            {"De Madonna in de grot", "Leonardo-De Madonna in de grot.jpg"},
        }},
        .bio =
            "Leonardo da Vinci (1452–1519) werd geboren in het dorp Vinci, niet ver van Florence, "
            "in Italië. Hij was niet alleen schilder, maar ook uitvinder, bouwmeester en "
            "onderzoeker. In zijn schriften tekende hij vliegmachines, bruggen en het binnenste "
            "van het menselijk lichaam. Hij schreef vaak in spiegelschrift, van rechts naar "
            "links.\r\n"
            "In Florence leerde hij het vak in de werkplaats van de kunstenaar Verrocchio. Later "
            "werkte hij lang in Milaan, voor de hertog van die stad. Daar schilderde hij ‘Het "
            "Laatste Avondmaal’ op de muur van de eetzaal van een klooster. Hij probeerde een "
            "nieuwe soort verf uit, maar die bladderde al snel af.\r\n"
            "Ook ‘De Madonna in de grot’ en ‘Dame met de hermelijn’ maakte hij in Milaan. Op dat "
            "laatste schilderij houdt een jonge vrouw een wit diertje in haar armen.\r\n"
            "Het beroemdste schilderij ter wereld is van hem: de ‘Mona Lisa’. Leonardo werkte er "
            "jarenlang aan en nam het overal mee naartoe. In 1911 werd het uit het Louvre in "
            "Parijs gestolen. Pas twee jaar later kwam het terug.\r\n"
            "Aan het eind van zijn leven nodigde de koning van Frankrijk hem uit. Leonardo stierf "
            "in Frankrijk, in het landhuis bij Amboise waar hij toen woonde.\r\n",
    },
    // 9: Manet
    {
        .naam = "Édouard Manet",
        .kop = "  EDOUARD  MANET",
        .hoofd = 2,
        .schilderijen = {{
            {"De fluitspeler", "Manet-De fluitspeler.jpg"},
            {"Een bar in de Folies-Bergère", "Manet-Een bar in de Folies-Bergère.jpg"},
            {"In de boot", "Manet-In de boot.jpg"},
            {"Vrouw met kan", "Manet-Vrouw met kan.jpg"},
        }},
        .bio =
            "Édouard Manet (1832–1883) werd geboren in Parijs, in een deftige familie. Zijn vader "
            "wilde dat hij rechten ging studeren: alles over de wetten leren, om rechter te "
            "worden. Maar Édouard wilde naar zee. Als jongen voer hij op een opleidingsschip naar "
            "Brazilië. Daarna mocht hij toch schilder worden.\r\n"
            "Manet schilderde het leven van zijn eigen tijd: mensen in de stad, in cafés en op "
            "het water. Dat vonden veel mensen toen vreemd, en soms zelfs schandalig. ‘De "
            "fluitspeler’, een jongen in uniform voor een lege achtergrond, werd door de jury van "
            "een grote tentoonstelling geweigerd.\r\n"
            "Jonge schilders als Claude Monet bewonderden hem juist. In de zomer van 1874 "
            "schilderden Manet en Monet samen aan de rivier de Seine. Daar ontstond ‘In de boot’.\r\n"
            "‘Vrouw met kan’ is waarschijnlijk een portret van Suzanne Leenhoff, een Nederlandse "
            "pianiste. Zij werd later zijn vrouw.\r\n"
            "Zijn laatste grote werk is ‘Een bar in de Folies-Bergère’. De Folies-Bergère is een "
            "theater in Parijs, met muziek, dans en acrobaten. Een serveerster staat achter de "
            "bar, en in de grote spiegel achter haar zie je de drukke zaal. Kijk goed: klopt die "
            "spiegel wel? Manet werd ziek en stierf in 1883, pas eenenvijftig jaar oud.\r\n",
    },
    // 10: Mondriaan
    {
        .naam = "Piet Mondriaan",
        .kop = "  PIET  MONDRIAAN",
        .hoofd = 3,
        .schilderijen = {{
            {"Avond (De rode boom)", "Mondriaan-Avond (De rode boom).jpg"},
            {"Strand en pieren bij Domburg", "Mondriaan-Strand en pieren bij Domburg.jpg"},
            {"Compositie met rood, blauw en geel", "Mondriaan-Compositie met rood, blauw en geel.jpg"},
            {"Broadway Boogie Woogie", "Mondriaan-Broadway Boogie Woogie.jpg"},
        }},
        .bio =
            "Piet Mondriaan (1872–1944) werd geboren in Amersfoort en groeide op in Winterswijk. "
            "Zijn vader was hoofd van een school en tekende zelf ook graag. Piet werd eerst "
            "tekenleraar en ging daarna naar de kunstacademie in Amsterdam.\r\n"
            "In het begin schilderde hij molens, boerderijen, bomen en het water. In Zeeland, bij "
            "Domburg, schilderde hij de duinen en de zee, zoals in ‘Strand en pieren bij "
            "Domburg’. In ‘Avond (De rode boom)’ steekt een knalrode boom af tegen een blauwe "
            "lucht. De kronkelende takken vormen samen al een net van lijnen.\r\n"
            "Eind 1911 ging hij naar Parijs, waar hij zijn naam voortaan als Mondrian schreef. "
            "Stap voor stap maakte hij zijn schilderijen eenvoudiger. Ten slotte gebruikte hij "
            "alleen nog rechte zwarte lijnen en vlakken in rood, blauw en geel, naast wit en "
            "grijs. ‘Compositie met rood, blauw en geel’ is daar een beroemd voorbeeld van. Samen "
            "met Theo van Doesburg en anderen richtte hij het tijdschrift De Stijl op. Zo heette "
            "ook hun groep kunstenaars: zij maakten kunst met alleen rechte lijnen en zuivere "
            "kleuren.\r\n"
            "Toen de oorlog dreigde, vertrok hij naar Londen en daarna naar New York. Hij hield "
            "van jazzmuziek en danste graag. In ‘Broadway Boogie Woogie’ zijn de zwarte lijnen "
            "verdwenen: kleine blokjes kleur springen als stadslichten over het doek. Mondriaan "
            "stierf in New York. De grootste verzameling van zijn werk hangt in Den Haag.\r\n",
    },
    // 11: Monet
    {
        .naam = "Claude Monet",
        .kop = "  CLAUDE  MONET",
        .hoofd = 4,
        .schilderijen = {{
            {"Vrouw met parasol", "Monet-Vrouw met parasol.jpg"},
            {"De Japanse brug", "Monet-De Japanse brug.jpg"},
            {"Waterlelies", "Monet-Waterlelies.jpg"},
            {"Impressie, opkomende zon", "Monet-Impressie, opkomende zon.jpg"},
        }},
        .bio =
            "Claude Monet (1840–1926) werd geboren in Parijs en groeide op in de havenstad Le "
            "Havre. Als tiener verkocht hij grappige spotprenten van mensen uit de stad. De "
            "schilder Eugène Boudin leerde hem buiten te schilderen, in de open lucht.\r\n"
            "In 1872 schilderde Monet de haven van Le Havre in de ochtendmist. Hij noemde het "
            "‘Impressie, opkomende zon’. Een criticus, iemand die in de krant over kunst "
            "schrijft, lachte om die titel en noemde de hele groep schilders ‘impressionisten’. "
            "Die naam bleef hangen! Monet wilde schilderen wat je in één ogenblik ziet: het "
            "licht, de wind en de kleuren.\r\n"
            "In ‘Vrouw met parasol’ staan zijn vrouw Camille en zijn zoontje Jean in het gras, "
            "terwijl de wind aan haar sluier trekt. Monet kwam ook in Nederland: in 1871 woonde "
            "hij een paar maanden in Zaandam en schilderde hij er molens en boten.\r\n"
            "Later woonde hij in Giverny, een dorp in Frankrijk. Daar legde hij een tuin aan met "
            "een vijver en een Japanse brug. Die tuin schilderde hij steeds opnieuw, zoals in ‘De "
            "Japanse brug’. Hij maakte ongeveer 250 schilderijen van de waterlelies in zijn "
            "vijver. ‘Waterlelies’ is er een van. Toen hij oud was, werden zijn ogen slecht, maar "
            "hij bleef schilderen tot zijn dood.\r\n",
    },
    // 12: Rafael
    {
        .naam = "Rafaël",
        .kop = "  RAFAEL",
        .hoofd = 2,
        .schilderijen = {{
            {"Madonna della Seggiola", "Rafael-Madonna della Seggiola.jpg"},
            {"De Sixtijnse Madonna", "Rafael-De Sixtijnse Madonna.jpg"},
            {"Sint-Joris en de draak", "Rafael-Sint-Joris en de draak.jpg"},
            {"Dame met de eenhoorn", "Rafael-Dame met de eenhoorn.jpg"},
        }},
        .bio =
            "Rafaël (1483–1520) heette voluit Raffaello Sanzio. Hij werd geboren in Urbino, in "
            "Italië. Zijn vader was schilder en gaf hem de eerste lessen. Rafaël was nog een kind "
            "toen zijn moeder en daarna ook zijn vader stierven.\r\n"
            "Als jonge schilder werkte hij in Florence. Daar leerde hij veel van Leonardo da "
            "Vinci en Michelangelo. Uit die tijd komt ‘Sint-Joris en de draak’: een ridder op een "
            "wit paard verslaat een draak. Ook ‘Dame met de eenhoorn’ is toen gemaakt. Lange tijd "
            "was de eenhoorn overgeschilderd; pas in de twintigste eeuw kwam hij weer "
            "tevoorschijn.\r\n"
            "Daarna haalde de paus hem naar Rome. Rafaël beschilderde kamers in het paleis van de "
            "paus. Hij maakte ook veel schilderijen van Maria met het kindje Jezus. ‘Madonna "
            "della Seggiola’ betekent ‘Maria op de stoel’. Het schilderij is rond, zoals een "
            "wandbord. Onder aan ‘De Sixtijnse Madonna’ leunen twee engeltjes verveeld op hun "
            "ellebogen. Zij zijn nu te zien op posters, kopjes en ansichtkaarten over de hele "
            "wereld. Rafaël stierf in Rome, pas zevenendertig jaar oud. Hij werd begraven in het "
            "Pantheon, een beroemd oud gebouw in die stad.\r\n",
    },
    // 13: Rembrandt
    {
        .naam = "Rembrandt van Rijn",
        .kop = "  REMBRANDT  VAN  RIJN",
        .hoofd = 1,
        .schilderijen = {{
            {"De Nachtwacht", "Rembrandt-De Nachtwacht.jpg"},
            {"Zelfportret", "Rembrandt-Zelfportret.jpg"},
            {"De terugkeer van de verloren zoon", "Rembrandt-De terugkeer van de verloren zoon.jpg"},
            {"Het feestmaal van Belsazar", "Rembrandt-Het feestmaal van Belsazar.jpg"},
        }},
        .bio =
            "Rembrandt van Rijn (1606–1669) werd geboren in Leiden. Zijn vader was molenaar. "
            "Rembrandt ging naar de Latijnse school: daar leerden jongens Latijn, de taal van de "
            "oude Romeinen. Daarna leerde hij schilderen bij schilders in Leiden en Amsterdam. "
            "Rond 1631 verhuisde hij naar Amsterdam. Daar leerde hij Saskia van Uylenburgh "
            "kennen. Ze trouwden in 1634. Van hun vier kinderen bleef alleen hun zoon Titus in "
            "leven.\r\n"
            "Rembrandt werd beroemd om zijn spel met licht en donker. Zijn grootste werk is ‘De "
            "Nachtwacht’ uit 1642, een groepsportret van schutters: mannen die samen hun stad "
            "bewaakten. Eigenlijk speelt het overdag. Maar later werd de vernis, de glanzende "
            "laag die de verf beschermt, donker en vuil. Daardoor dachten mensen dat het nacht "
            "was. Je kunt het zien in het Rijksmuseum in Amsterdam.\r\n"
            "Hij schilderde zichzelf meer dan veertig keer. Samen laten die schilderijen zien hoe "
            "hij ouder werd, en ‘Zelfportret’ is er een van. In ‘Het feestmaal van Belsazar’ "
            "schrijft een geheimzinnige hand woorden op de muur, en de koning schrikt zich een "
            "hoedje.\r\n"
            "Rembrandt gaf veel geld uit aan kunst en mooie spullen en raakte daardoor zijn huis "
            "kwijt. Toch bleef hij schilderen. Een van zijn laatste werken is ‘De terugkeer van "
            "de verloren zoon’: een vader omarmt zijn zoon die eindelijk thuiskomt. Rembrandt is "
            "begraven in de Westerkerk in Amsterdam.\r\n",
    },
    // 14: Renoir
    {
        .naam = "Pierre-Auguste Renoir",
        .kop = "  PIERRE-AUGUSTE  RENOIR",
        .hoofd = 3,
        .schilderijen = {{
            {"De paraplu's", "Renoir-De paraplu's.jpg"},
            {"De twee zusjes", "Renoir-De twee zusjes.jpg"},
            {"Bal du moulin de la Galette", "Renoir-Bal du moulin de la Galette.jpg"},
            {"De lunch van de roeiers", "Renoir-Het ontbijt van de roeiers.jpg"},
        }},
        .bio =
            "Pierre-Auguste Renoir (1841–1919) werd geboren in Limoges, in Frankrijk, en groeide "
            "op in Parijs. Zijn ouders hadden weinig geld. Al op zijn dertiende ging hij werken "
            "in een porseleinfabriek, waar hij bloemen op borden en kopjes schilderde.\r\n"
            "Later ging hij naar een schilderschool en werd hij bevriend met Claude Monet. Samen "
            "schilderden ze buiten, aan het water. Renoir hoorde bij de impressionisten en hield "
            "van vrolijke onderwerpen: mensen die dansen, eten en samen plezier maken.\r\n"
            "De titel ‘Bal du moulin de la Galette’ is Frans voor ‘dansfeest bij de "
            "Galette-molen’, een molen in Parijs met een danstuin. Op een zondagmiddag dansen "
            "Parijzenaars daar in de schaduw van de bomen. Overal glinsteren vlekjes zonlicht. "
            "‘De lunch van de roeiers’ laat zijn vrienden zien op een terras aan de rivier. Links "
            "speelt een jonge vrouw met een hondje: Aline, met wie Renoir later trouwde.\r\n"
            "De twee meisjes in ‘De twee zusjes’ waren in het echt geen zusjes. Aan ‘De "
            "paraplu's’ werkte hij met jaren ertussen, en dat kun je zien aan de verschillende "
            "manieren van schilderen.\r\n"
            "Toen Renoir oud was, kreeg hij reuma: een ziekte die zijn handen pijnlijk en stijf "
            "maakte. Hij kon zijn vingers bijna niet meer bewegen. Toch bleef hij schilderen, met "
            "het penseel tussen zijn stijve vingers.\r\n",
    },
    // 15: Rubens
    {
        .naam = "Pieter Paul Rubens",
        .kop = "  PIETER  PAUL  RUBENS",
        .hoofd = 4,
        .schilderijen = {{
            {"De kruisafneming", "Rubens-De kruisafneming.jpg"},
            {"Oude vrouw en jongen met kaarsen", "Rubens-Oude vrouw en jongen met kaarsen.jpg"},
            {"De gravin van Arundel en haar gevolg", "Rubens-De gravin van Arundel en haar gevolg.jpg"},
            {"De strohoed", "Rubens-De strohoed.jpg"},
        }},
        .bio =
            "Pieter Paul Rubens (1577–1640) werd geboren in Siegen, in Duitsland, waar zijn "
            "ouders toen woonden. Na de dood van zijn vader verhuisde het gezin terug naar "
            "Antwerpen. Pieter Paul werd eerst page: een jongen die een gravin hielp en aan tafel "
            "bediende. Daarna ging hij in de leer bij schilders.\r\n"
            "Als jonge man werkte hij acht jaar in Italië. Terug in Antwerpen kreeg hij een grote "
            "werkplaats met veel leerlingen en helpers. Samen maakten ze honderden schilderijen. "
            "Rubens sprak verschillende talen. Hij reisde ook als diplomaat naar Madrid en "
            "Londen: hij praatte daar met koningen om vrede te sluiten tussen Spanje en Engeland. "
            "Hij woonde in een prachtig huis, dat nu een museum is: het Rubenshuis.\r\n"
            "Op ‘De kruisafneming’ halen vrienden het dode lichaam van Jezus van het kruis. Het "
            "hangt nog steeds in de kathedraal van Antwerpen. In ‘Oude vrouw en jongen met "
            "kaarsen’ steekt een jongen zijn kaars aan bij die van een oude vrouw. Op ‘De gravin "
            "van Arundel en haar gevolg’ zie je een deftige dame. Om haar heen staan haar nar, "
            "een dwerg en een grote hond.\r\n"
            "‘De strohoed’ is een portret van Susanna, de zus van zijn tweede vrouw Helena. "
            "Grappig genoeg draagt ze helemaal geen strohoed, maar een vilten hoed met veren! "
            "Rubens stierf in Antwerpen.\r\n",
    },
    // 16: VanEyck
    {
        .naam = "Jan van Eyck",
        .kop = "  JAN  VAN  EYCK",
        .hoofd = 1,
        .schilderijen = {{
            {"Het Arnolfini-portret", "VanEyck-Het Arnolfini-portret.jpg"},
            {"De Madonna van kanselier Rolin", "VanEyck-De Madonna van kanselier Rolin.jpg"},
            {"Man met de rode tulband", "VanEyck-Man met de rode tulband.jpg"},
            {"Het Lam Gods", "VanEyck-Het Lam Gods.jpg"},
        }},
        .bio =
            "Jan van Eyck (1390–1441) werd waarschijnlijk geboren in Maaseik, in wat nu Belgisch "
            "Limburg is. Precies weten we het niet, want uit die tijd zijn weinig papieren "
            "bewaard. Eerst werkte hij in Den Haag, voor Jan van Beieren, die toen over Holland "
            "heerste. Daarna werd hij hofschilder, de vaste schilder van de hertog van "
            "Bourgondië, en woonde hij in Brugge.\r\n"
            "Van Eyck was een meester met olieverf. Hij schilderde zo precies dat je elke haar, "
            "elke parel en elk lichtpuntje ziet. ‘Het Lam Gods’ in de kathedraal van Gent bestaat "
            "uit veel panelen. In het midden staat een lam: het is een teken voor Jezus. Zijn "
            "broer Hubert was eraan begonnen; Jan maakte het in 1432 af. In 1934 werd een van de "
            "panelen gestolen, en het is nooit teruggevonden.\r\n"
            "Op ‘Het Arnolfini-portret’ hangt een bolle spiegel aan de muur. Daarin zie je twee "
            "mensen die de kamer binnenkomen. Boven de spiegel schreef hij in het Latijn: ‘Jan "
            "van Eyck was hier’.\r\n"
            "‘Man met de rode tulband’ is misschien een portret van hemzelf. Een tulband is een "
            "lange doek die om het hoofd gewikkeld is. Op de lijst staat zijn motto: ‘Als ich "
            "can’, zo goed als ik kan. In ‘De Madonna van kanselier Rolin’ knielt Rolin voor "
            "Maria. Hij was kanselier: de belangrijkste helper van de hertog. Achter hen ligt een "
            "heel landschap met een stad en een rivier.\r\n",
    },
    // 17: VanGogh
    {
        .naam = "Vincent van Gogh",
        .kop = "  VINCENT  VAN  GOGH",
        .hoofd = 2,
        .schilderijen = {{
            {"Zonnebloemen", "VanGogh-Zonnebloemen.jpg"},
            {"De sterrennacht", "VanGogh-De sterrennacht.jpg"},
            {"Caféterras bij nacht", "VanGogh-Caféterras bij nacht.jpg"},
            {"Irissen", "VanGogh-Irissen.jpg"},
        }},
        .bio =
            "Vincent van Gogh (1853–1890) werd geboren in Groot-Zundert, in Noord-Brabant, in "
            "Nederland. Zijn vader was dominee. Vincent werkte eerst bij een kunsthandel, daarna "
            "als onderwijzer en als hulpprediker: hij vertelde arme mijnwerkers in België over de "
            "Bijbel. Pas op zijn zevenentwintigste besloot hij schilder te worden. Zijn broer "
            "Theo steunde hem zijn hele leven met geld en met brieven.\r\n"
            "Zijn eerste schilderijen zijn donker, zoals ‘De aardappeleters’. In Parijs ontdekte "
            "hij felle kleuren. Daarna verhuisde hij naar Arles, in het zonnige zuiden van "
            "Frankrijk. Daar schilderde hij ‘Zonnebloemen’, om zijn huis te versieren voor zijn "
            "vriend Paul Gauguin. ‘Caféterras bij nacht’ laat een terras onder een donkerblauwe "
            "sterrenhemel zien.\r\n"
            "Vincent was vaak ziek en somber. Hij liet zich opnemen in een ziekenhuis in "
            "Saint-Rémy. Vanuit zijn raam zag hij 's nachts de sterren boven de velden. Overdag "
            "schilderde hij dat uitzicht uit zijn hoofd: ‘De sterrennacht’, met kolkende sterren "
            "boven een stil dorpje. In de tuin van het ziekenhuis schilderde hij ‘Irissen’.\r\n"
            "Hij stierf in 1890, pas zevenendertig jaar oud. In tien jaar maakte hij zo'n 860 "
            "schilderijen, maar hij verkocht er bijna niets van. Nu is hij een van de beroemdste "
            "schilders ter wereld. In Amsterdam staat een museum dat helemaal aan hem gewijd is.\r\n",
    },
    // 18: Velazquez
    {
        .naam = "Diego Velázquez",
        .kop = "  DIEGO  VELAZQUEZ",
        .hoofd = 4,
        .schilderijen = {{
            {"Infante Margarita", "Velazquez-Infante Margarita.jpg"},
            {"De overgave van Breda", "Velazquez-De overgave van Breda.jpg"},
            {"Paus Innocentius X", "Velazquez-Paus Innocentius X.jpg"},
            {"Las Meninas", "Velazquez-Las Meninas.jpg"},
        }},
        .bio =
            "Diego Velázquez (1599–1660) werd geboren in Sevilla, in Spanje. Hij leerde "
            "schilderen bij Francisco Pacheco en trouwde later met de dochter van Pacheco. Toen "
            "hij vierentwintig was, ging hij naar Madrid. Daar werd hij hofschilder van koning "
            "Filips IV: hij schilderde de koning en zijn familie. Dat bleef hij bijna veertig "
            "jaar.\r\n"
            "In ‘De overgave van Breda’ geeft de Nederlandse bevelhebber, de baas van de soldaten "
            "in de stad, de sleutel van Breda aan Spinola. De stad gaf zich echt over, in 1625. "
            "Velázquez maakte het schilderij ongeveer tien jaar later, en het moment met de "
            "sleutel heeft hij voor een deel zelf bedacht. Spinola kwam uit Genua, in Italië, en "
            "was de generaal van het Spaanse leger. Rechts steken de lansen van de Spaanse "
            "soldaten omhoog.\r\n"
            "Velázquez reisde twee keer naar Italië. In Rome schilderde hij ‘Paus Innocentius X’. "
            "Het portret leek zo echt, dat de paus gezegd zou hebben dat het ‘te echt’ was.\r\n"
            "Zijn beroemdste werk is ‘Las Meninas’, Spaans voor ‘de hofdames’. Midden op het "
            "schilderij staat de kleine prinses Margarita met haar hofdames. Links staat "
            "Velázquez zelf achter een groot doek, en in de spiegel achterin zie je de koning en "
            "de koningin. ‘Infante Margarita’ is een portret van hetzelfde prinsesje, in een "
            "witte jurk. Zulke portretten gingen naar Wenen, naar de man met wie ze later zou "
            "trouwen.\r\n",
    },
    // 19: Vermeer
    {
        .naam = "Johannes Vermeer",
        .kop = "  JOHANNES  VERMEER",
        .hoofd = 3,
        .schilderijen = {{
            {"Het melkmeisje", "Vermeer-Het melkmeisje.jpg"},
            {"De kantwerkster", "Vermeer-De kantwerkster.jpg"},
            {"Meisje met de parel", "Vermeer-Meisje met de parel.jpg"},
            {"Meisje met de rode hoed", "Vermeer-Meisje met de rode hoed.jpg"},
        }},
        .bio =
            "Johannes Vermeer (1632–1675) werd geboren in Delft. Hij woonde zijn hele leven in "
            "die stad. Zijn vader had een herberg, een café waar reizigers ook konden slapen, en "
            "handelde in schilderijen. Vermeer trouwde met Catharina Bolnes, en ze kregen "
            "vijftien kinderen.\r\n"
            "Vermeer werkte langzaam en heel precies. Er zijn maar ongeveer vijfendertig "
            "schilderijen van hem bekend. Vaak valt het licht door een raam links in de kamer. "
            "Voor zijn blauw gebruikte hij dure verf, gemaakt van de halfedelsteen lapis lazuli: "
            "een kostbare blauwe steen uit verre bergen.\r\n"
            "In ‘Het melkmeisje’ giet een vrouw heel rustig melk uit een kan. Het meisje in ‘De "
            "kantwerkster’ is geconcentreerd bezig met haar kantwerk: ze let heel goed op en "
            "denkt aan niets anders. Dat schilderij is heel klein, niet veel groter dan een "
            "schoolschrift. ‘Meisje met de parel’ is zijn beroemdste werk. Het is geen portret "
            "van een echt meisje dat we kennen. Het is een bedacht meisje met een grote parel en "
            "een tulband: een lange doek om haar hoofd gewikkeld. Ook ‘Meisje met de rode hoed’ "
            "is klein: het is geschilderd op een houten paneeltje.\r\n"
            "Na zijn dood raakte Vermeer bijna vergeten. Pas in de negentiende eeuw ontdekte men "
            "hoe bijzonder zijn werk is.\r\n",
    },
}};

// The one place where a painter number becomes a row, so that the range check and the step from
// counting at 1 to counting at 0 are not repeated in each method. The number is a position and not
// a stored key: inserting a painter in the middle gives each later painter a number one higher,
// and a number kept elsewhere would then mean someone else. The pointer refers to the constant
// table, so nobody has to release it and it stays valid.
const Schilder* rij(int k) {
    // Has to come before the subtraction and the cast below. With k = 0 the index would be -1,
    // which as an unsigned size_t becomes an enormous number, and operator[] on std::array does
    // not promise any check. Testing first also keeps k - 1 from overflowing for the lowest int.
    // Both ends are tested because k is signed: 0 and negative numbers fail the first half, 20 the
    // second.
    if (k < 1 || k > Catalogus::kAantalSchilders) return nullptr;
    // Painter 1, Botticelli, is at index 0 and painter 19, Vermeer, at index 18. The cast makes
    // the conversion to the array's unsigned index type explicit; after the check above the value
    // cannot be negative, so nothing is lost in it. The address of the element is returned, so no
    // row is copied.
    return &kSchilders[static_cast<std::size_t>(k - 1)];
}

// Finds a painting in two steps, first the painter's row and then the position in it, and gives
// null if either number is out of range. The caller cannot tell from the result which of the two
// was wrong. The title, the bare file name and the full path are all taken through here, so for
// the same k and j they belong to the same painting.
const Schilderij* werk(int k, int j) {
    // Leaves the check of k to rij, so the two helpers cannot come to disagree about which
    // painters exist.
    const Schilder* s = rij(k);
    // The order of the tests matters little for the result, but the null test must be done before
    // s is used on the next line: for an unknown painter there is no row to look in, even when j
    // itself is a valid position. As with the painter number, j is tested at both ends before it
    // is turned into an unsigned index.
    if (s == nullptr || j < 1 || j > Catalogus::kSchilderijenPerSchilder) return nullptr;
    // For k = 2 and j = 3, rij gives the row at index 1, Bruegel, and this takes index 2 of his
    // paintings: "De korenoogst" with "Bruegel-De oogst.jpg". The result points inside the same
    // constant table as the row, so it has the same lifetime.
    return &s->schilderijen[static_cast<std::size_t>(j - 1)];
}

}  // namespace

// Takes the folder by value and moves it into the member, so a caller that hands over a temporary
// pays for no copy of the text. The text is kept exactly as given: it is not checked for
// existence, made absolute or stripped of a closing slash. Since the path is built by adding
// "/Beeld/" behind it, the folder should come without a slash at its end; "/spel/" would give
// "/spel//Beeld/".
Catalogus::Catalogus(std::string programmaMap) : programmaMap_(std::move(programmaMap)) {}

// Gives the display name of painter k. The optional holds a view, that is a pointer and a length
// into the table's literal, and no copy of the characters. The caller may keep that view even
// after the Catalogus object is gone, since the text belongs to the program and not to the object.
std::optional<std::string_view> Catalogus::SchilderNaam(int k) {
    // The pointer is declared in the condition, so it exists just where it is known not to be
    // null. The methods below that take a single field from the table follow the same pattern; a
    // new field can be opened up by copying these lines and changing the member that is read.
    if (const Schilder* s = rij(k)) return s->naam;
    // An empty optional and not an empty string, so that a caller can tell an unknown painter from
    // a text that happens to be empty. The caller has to test for it before using the value:
    // dereferencing an empty optional is undefined behaviour, while value() throws
    // std::bad_optional_access.
    return std::nullopt;
}

// Gives the heading as it is stored, with its layout included: capitals, two spaces in front and
// two between the words, as in "  JAN  VAN  EYCK". The spaces are not trimmed here, so a caller
// that compares or measures the text has to count them in. For looking up or showing a name in
// running text, SchilderNaam is the one to use.
std::optional<std::string_view> Catalogus::SchilderKop(int k) {
    // Putting the name in capitals would not give the same text. For painter 5 the name is
    // "Albrecht Dürer" and the heading "  ALBRECHT  DURER", without the umlaut; for painter 12
    // "Rafaël" stands against "  RAFAEL".
    if (const Schilder* s = rij(k)) return s->kop;
    return std::nullopt;
}

// Gives the whole biography as one view, paragraph ends included. It is not split or wrapped here,
// so a caller that wants separate paragraphs cuts at "\r\n" and should expect an empty remainder
// behind the last one. The texts contain accents and curly quotes, so the length of the view
// counts bytes and, in an encoding such as UTF-8, is larger than the number of characters on
// screen.
std::optional<std::string_view> Catalogus::SchilderBio(int k) {
    // Copying the view costs the same for a long biography as for a short name, because the
    // characters stay where they are in the table.
    if (const Schilder* s = rij(k)) return s->bio;
    return std::nullopt;
}

// Gives the position of the painter's main work and not the work itself. The number goes with the
// same k into the painting lookups: for k = 11 it is 4, and SchilderijTitel(11, 4) is "Impressie,
// opkomende zon". Used with another painter's k it would still be a valid position, but would name
// a painting that has nothing to do with it.
std::optional<int> Catalogus::HoofdSchilderij(int k) {
    // Returned as stored, counted from 1. A caller that wants to use it as an index into an array
    // of its own has to subtract one first.
    if (const Schilder* s = rij(k)) return s->hoofd;
    // No number stands for "unknown" here. Testing the optional asks whether there is a value and
    // not what the value is, so a caller should test it before reading the position.
    return std::nullopt;
}

// Gives the title of painting j of painter k, for showing to the player. To find the picture, take
// the file from SchilderijBestand with the same two numbers and do not put it together from this
// title, since the two can differ.
std::optional<std::string_view> Catalogus::SchilderijTitel(int k, int j) {
    // One test covers both numbers, because werk has already checked the painter as well as the
    // position: k = 0 with j = 1 and k = 1 with j = 5 both end up at the empty result below.
    if (const Schilderij* w = werk(k, j)) return w->titel;
    return std::nullopt;
}

// Gives the bare file name, without any folder, as a view into the table. For k = 7 and j = 3 that
// is "Gauguin-Wanneer trouw je.jpg". It says nothing about where the picture is and cannot be
// opened as it stands unless the picture folder happens to be the current one; SchilderijBestand
// adds the folders.
std::optional<std::string_view> Catalogus::schilderijBestandsnaam(int k, int j) {
    // The name keeps its accents, as in "VanGogh-Caféterras bij nacht.jpg", in the encoding the
    // program was compiled with. Code that opens the file has to read the bytes in that same
    // encoding, or names like this one are not found while plain ones still work.
    if (const Schilderij* w = werk(k, j)) return w->bestand;
    return std::nullopt;
}

// Builds the full path of a picture from the program folder, the fixed folder Beeld and the stored
// file name. This is the lookup that depends on the object, because it reads programmaMap_. The
// path is new text that is not in the table, so it is returned as a string the caller owns; a view
// would point at a local that is gone after the return. The disk is not touched: a result means
// that the painting is in the table, not that its file is there.
std::optional<std::string> Catalogus::SchilderijBestand(int k, int j) const {
    const Schilderij* w = werk(k, j);
    // Leaves before anything is built, so an unknown painting does not yield a path that ends at
    // the folder and looks usable. The lines below may use w without testing it again.
    if (w == nullptr) return std::nullopt;
    // Plain text concatenation: the loader gets the path exactly as built here.
    std::string pad;
    // Asks for the full length at once, so the appends below need not enlarge the buffer. The 7 is
    // the six characters of "/Beeld" plus the slash behind it. With "/spel" as folder and
    // "Leonardo-Mona Lisa.jpg" as file that makes 5 + 7 + 22 = 34, exactly the length of
    // "/spel/Beeld/Leonardo-Mona Lisa.jpg". If the folder name changes, this number should follow;
    // a wrong one would cost at most an extra allocation or some unused room, and the path would
    // still be right.
    pad.reserve(programmaMap_.size() + 7 + w->bestand.size());
    // Each append returns the string itself, which is what allows the chain, and the parts are
    // added from left to right. The separators are forward slashes whatever the platform. Append
    // takes the string_view of the file name directly by its length, without first making a
    // temporary string of it.
    pad.append(programmaMap_).append("/Beeld").append("/").append(w->bestand);
    // The local string is moved into the optional, so the buffer reserved above is handed to the
    // caller and the text is not copied a second time. Writing std::move here would add nothing.
    return pad;
}

}  // namespace vf::catalogue
