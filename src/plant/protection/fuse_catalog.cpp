/*
 * Holds the fixed table of fuse types and turns it into the texts of the type list and the link
 * list. A list index goes through typeAt() to its row, and linkItems() turns the six ratings of
 * that row into list texts. The rows stand in list order by rising rated current, and the links of
 * each row rise up to that same rated current; the automatic choice in fuse_selection.cpp relies
 * on both orders when it steps by one. The table is constant, so the pointers and the span handed
 * out stay valid for the whole run.
 */
#include "plant/protection/fuse_catalog.h"

namespace zaryanka::fuses {

namespace {

constexpr std::array<const char*, 4> kPF2{
    "    Предохранители ПФ-2 предназначены для защиты от токов перегрузок и коротких "
    "замыканий проводников осветительных сетей напряжением до 380 В частотой 50 и 60 Гц.",
    "    Корпус предохранителя фарфоровый. Изготовляются по техническим условиям "
    "ТУ 16-522.112-74.",
    "", ""};

constexpr std::array<const char*, 4> kPRC10{
    "    Предохранитель ПРС10*2УЗ-П двухполюсный предназначен для защиты от токов короткого "
    "замыкания промышленных установок и сетей, а также для защиты проводов от перегрузок.",
    "    Изготовляется по техническим условиям ТУ 16-522.013-75.", "", ""};

constexpr std::array<const char*, 4> kPRC25{
    "    Предохранитель ПРС25*2УЗ-П двухполюсный предназначен для защиты от токов короткого "
    "замыкания промышленных установок и сетей, а также для защиты проводов от перегрузок.",
    "    Изготовляется по техническим условиям ТУ 16-522.013-75.", "", ""};

// Shared by the 15 A and the 60 A rows, so an edit here changes the description of both.
constexpr std::array<const char*, 4> kPR2{
    "    Патрон предохранителя ПР-2 состоит из толстостенной фибровой трубки, на концы "
    "которой надеты латунные обоймы с навинченными на них колпачками.",
    "    Внутри трубки помещается цинковая плавкая вставка с сужениями (шейками), которые "
    "при перегрузке или коротком замыкании перегорают первыми.",
    "    Дуга, возникающая при перегорании вставки, гасится газами, которые выделяет "
    "фибровая трубка под действием высокой температуры.",
    "    Предельный ток, отключаемый предохранителями ПР-2, достигает 11 кА."};

// The ПН2 texts keep their line breaks as the descriptions were written: the second and the
// fourth with a line feed and a carriage return, the third with a lone carriage return.
#define ZARYANKA_PN2(name)                                                                                                                       \
    std::array<const char*, 4> {                                                                                                                 \
        "   " name                                                                                                                               \
        " - предохранитель плавкий предназначен для защиты электрооборудования "    \
        "промышленных установок и электрических сетей при перегрузках и коротких замыканиях.",                                                   \
            "   Номинальное напряжение:\n\rпеременного тока 380 В, постоянного тока 220 В.",                                                     \
            "   Условия эксплуатации: высота над уровнем моря до 2000 м;\rвоздействие "     \
            "механических факторов по группе М1 ГОСТ 17516-72.",                                                                                 \
            "   Рабочее положение - вертикальное или горизонтальное.\n\rРежим работы - " \
            "продолжительный."                                                                                                    \
    }

// The macro joins the name to its neighbours as string literals at compile time, so the argument
// must itself be a literal.
constexpr auto kPN2100 = ZARYANKA_PN2("ПН2-100");
constexpr auto kPN2250 = ZARYANKA_PN2("ПН2-250");
constexpr auto kPN2400 = ZARYANKA_PN2("ПН2-400");
#undef ZARYANKA_PN2

// Used by both the 630 A and the 800 A rows, so the text must hold for either rating.
constexpr std::array<const char*, 4> kPP57{
    "   Предохранители серии ПП - 57 - предназначены для защиты силовых полупроводниковых "
    "преобразователей в электрических цепях переменного тока напряжением 220, 380 и 660 В.",
    "   Номинальные токи предохранителей - до 1000 А.", "", " "};

// In "ПРC" the last letter is the Latin C, in "ПH2" the H is Latin: the list was written so.
const FuseType kTypes[] = {
    {"Пр-ль  марки ПФ-2        (Iном=6 А)",
     6,
     "PF2.jpg",
     "PVprPF2.jpg",
     {1, 2, 4, 6, 0, 0},
     nullptr,
     kPF2},
    {"Пр-ль  марки ПРC-10    (Iном=10 А)",
     10,
     "PRC10.jpg",
     "PVprPF2.jpg",
     {1, 2, 4, 6, 10, 0},
     "Плав.вставка   (Iпл.вст=10 А) ",
     kPRC10},
    {"Пр-ль  марки ПР-2         (Iном=15 А)",
     15,
     "PR2.jpg",
     "PVprPR2.jpg",
     {6, 10, 15, 0, 0, 0},
     nullptr,
     kPR2},
    {"Пр-ль  марки ПРC-25    (Iном=25 А)",
     25,
     "PRC25.jpg",
     "PVprPF2.jpg",
     {10, 16, 25, 0, 0, 0},
     nullptr,
     kPRC25},
    {"Пр-ль  марки ПР-2         (Iном=60 А)",
     60,
     "PR2.jpg",
     "PVprPR2.jpg",
     {15, 20, 25, 35, 45, 60},
     nullptr,
     kPR2},
    {"Пр-ль  марки ПH2-100  (Iном=100 А)",
     100,
     "PH2.jpg",
     "PVprPH2.jpg",
     {30, 40, 50, 60, 80, 100},
     nullptr,
     kPN2100},
    {"Пр-ль  марки ПH2-250  (Iном=250 А)",
     250,
     "PH2-250.jpg",
     "PVprPH2.jpg",
     {80, 100, 120, 150, 200, 250},
     nullptr,
     kPN2250},
    {"Пр-ль  марки ПH2-400  (Iном=400 А)",
     400,
     "PH2-400.jpg",
     "PVprPH2.jpg",
     {200, 250, 300, 400, 0, 0},
     nullptr,
     kPN2400},
    {"Пр-ль  марки ПП-57       (Iном=630 А)",
     630,
     "PP57.jpg",
     "PVprPP57.jpg",
     {300, 400, 500, 630, 0, 0},
     nullptr,
     kPP57},
    {"Пр-ль  марки ПП-57       (Iном=800 А)",
     800,
     "PP57-800.jpg",
     "PVprPP57.jpg",
     {500, 630, 800, 0, 0, 0},
     nullptr,
     kPP57},
};

}  // namespace

// autoChoice() takes element 0 as the smallest rating, so a smaller type belongs in front of the
// table, not at its end.
std::span<const FuseType> types() {
    return kTypes;
}

// Index 1 gives row 0 and index 10 gives row 9, while -1, 0 and 11 give nullptr. The bounds are
// constants of their own: a new row also needs kLastType and kEmptyType raised.
const FuseType* typeAt(int listIndex) {
    if (listIndex < kFirstType || listIndex > kLastType) return nullptr;
    return &kTypes[listIndex - kFirstType];
}

std::vector<std::string> typeItems() {
    std::vector<std::string> items{"Другой предохранитель "};
    for (const FuseType& t : kTypes) items.emplace_back(t.item);
    // Must run before the empty entry is added: at this point back() is still the 800 A type, the
    // item to be widened.
    items.back() += std::string(72, ' ') + ".";
    items.emplace_back();
    return items;
}

std::string linkItem(int rating) {
    // An unfilled entry still gets an item, so the positions in the list stay equal to the indices
    // of the ratings.
    if (rating == 0) return " ";
    return "Плав.вставка   (Iпл.вст=" + std::to_string(rating) + " А)";
}

std::vector<std::string> linkItems(const FuseType& type) {
    std::vector<std::string> items;
    for (int rating : type.links) {
        // Three types take a 10 A link, but only the ПРC-10 row brings its own text, which differs
        // from linkItem(10) by a closing blank.
        items.push_back(rating == 10 && type.linkItem10 != nullptr ? type.linkItem10
                                                                   : linkItem(rating));
    }
    return items;
}

std::vector<std::string> initialLinkItems() {
    std::vector<std::string> items{"Другая плавкая вставка ", " "};
    // Six empty strings follow the two texts, which makes eight items; applying a catalog type
    // replaces them with its six.
    items.resize(8);
    return items;
}

}  // namespace zaryanka::fuses
