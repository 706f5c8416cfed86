// Entries no student would type, but that every entry box accepts (huge, tiny, negative,
// zero), taken through the generation and consumer windows' logic into the power balance: the
// readouts stay finite, the slider keeps a range it can move in, the gauges stay in their box.
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "schematic/gauge_widget.h"
#include "support/entry_plant.h"

using namespace zaryanka;
using namespace zaryanka::testing;

namespace {

using TF = TurbineField;

// The six values that make a turbine count as chosen, typed into both turbine windows.
void typeTurbine(EntryPlant& p, int number, const char* rated, const char* cp, const char* min,
                 const char* max, const char* area, const char* hub = "10") {
    // The entries go in as text, with a decimal comma where a case needs one, so the reading of
    // the text is part of the path under test. The hub height falls back to 10, which keeps a case
    // that leaves it out at six typed values.
    p.turbine(number, TF::RatedPower, rated);
    p.turbine(number, TF::PowerCoefficient, cp);
    p.turbine(number, TF::MinWindSpeed, min);
    p.turbine(number, TF::MaxWindSpeed, max);
    p.turbine(number, TF::SweptArea, area);
    p.turbine(number, TF::HubHeight, hub);
}

// Fills 3 consumers × 2 groups × 8 rows, so 48 equipment rows with the same power and count, then
// the four residential and four farm entries, which take the power alone. The house count is not
// typed here; a case that needs one enters it after this call.
void typeEveryLoad(EntryPlant& p, const char* ratedPower, const char* count) {
    for (EquipmentConsumer c :
         {EquipmentConsumer::Workshop, EquipmentConsumer::Garage, EquipmentConsumer::Greenhouse}) {
        for (LoadGroup g : {LoadGroup::Const, LoadGroup::Var}) {
            for (std::size_t row = 0; row < 8; ++row) {
                p.equipment(c, g, row, EquipmentField::RatedPower, ratedPower);
                p.equipment(c, g, row, EquipmentField::Count, count);
            }
        }
    }
    for (ResidentialField f :
         {ResidentialField::HouseConstLoad, ResidentialField::HouseVarLoad,
          ResidentialField::AdminBuildingLoad, ResidentialField::StreetLightingLoad}) {
        p.residential(f, ratedPower);
    }
    for (FarmConsumer c : {FarmConsumer::Poultry, FarmConsumer::Livestock}) {
        p.farm(c, LoadGroup::Const, ratedPower);
        p.farm(c, LoadGroup::Var, ratedPower);
    }
}

struct AbsurdCase {
    const char* name;
    std::function<void(EntryPlant&)> enter;
};

const std::vector<AbsurdCase>& absurdCases() {
    static const std::vector<AbsurdCase> cases = {
        {"zero everywhere",
         [](EntryPlant& p) {
             typeTurbine(p, 1, "0", "0", "0", "0", "0", "0");
             typeEveryLoad(p, "0", "0");
             p.diesel("0");
         }},
        {"tiny everywhere",
         [](EntryPlant& p) {
             typeTurbine(p, 1, "1E-300", "1E-300", "1E-300", "1E-300", "1E-300");
             // 4,9E-324 is the smallest double above zero, and 1E-320, 1E-310 and 1E-308 also lie
             // below the normal range, which starts near 2,2E-308. Products of such values
             // underflow to 0, so a division by such a product could give infinity or NaN.
             typeTurbine(p, 2, "4,9E-324", "1E-320", "1E-310", "1E-308", "1E-300");
             typeEveryLoad(p, "1E-300", "1E-300");
             p.diesel("1");
         }},
        {"huge maximum wind speed",
         [](EntryPlant& p) {
             // The slider counts tenths of a metre per second, so this speed becomes about 1E19,
             // past the 9,2E18 that a long long holds.
             typeTurbine(p, 1, "100", "0,3", "4", "1000000000000000000", "292");
             typeEveryLoad(p, "5", "2");
             p.diesel("200");
         }},
        {"turbines at the limit of a double",
         [](EntryPlant& p) {
             typeTurbine(p, 1, "1E308", "1E308", "1", "1E308", "1E308", "1E308");
             typeTurbine(p, 2, "1,7976931348623157E308", "1E308", "1E-308", "25", "1E308");
             // 1E300 × 1E10 is 1E310, past the largest double of about 1,8E308, although power and
             // count are each finite.
             typeEveryLoad(p, "1E300", "1E10");
             p.diesel("2147483647");
         }},
        {"huge rated power and area",
         [](EntryPlant& p) {
             typeTurbine(p, 1, "1E18", "0,3", "3", "25", "1E18");
             typeTurbine(p, 2, "1E18", "1", "1", "25", "1E18");
             // 1E18 × 99 is 9,9E19: still an ordinary double, but too large for a long long.
             typeEveryLoad(p, "1E18", "99");
             p.diesel("999");
         }},
        {"opposite huge rows",
         [](EntryPlant& p) {
             typeTurbine(p, 1, "150", "0,265", "4", "25", "583");
             typeEveryLoad(p, "1E200", "1E200");
             for (EquipmentConsumer c : {EquipmentConsumer::Workshop, EquipmentConsumer::Garage,
                                         EquipmentConsumer::Greenhouse}) {
                 // Typed after the general fill, so it replaces the power of the second row. That
                 // row's product is then −1E400 against +1E400 in its neighbours; carried as
                 // infinities, the two signs would add up to NaN.
                 p.equipment(c, LoadGroup::Const, 1, EquipmentField::RatedPower, "-1E200");
             }
             p.houseCount("2147483647");
             p.diesel("200");
         }},
        {"negative everywhere",
         [](EntryPlant& p) {
             typeTurbine(p, 1, "-1E308", "-1E308", "-1E308", "-1E308", "-1E308", "-1");
             typeEveryLoad(p, "-1E308", "1E308");
             p.houseCount("-2147483648");
             p.diesel("-2147483648");
         }},
        {"huge loads of both signs",
         [](EntryPlant& p) {
             typeTurbine(p, 1, "1E308", "1", "1", "25", "1E300");
             // Each load fits a double, yet two of them make 3,4E308, which does not.
             typeEveryLoad(p, "1,7E308", "1");
             p.residential(ResidentialField::AdminBuildingLoad, "-1,7E308");
             p.farm(FarmConsumer::Livestock, LoadGroup::Const, "-1,7E308");
             p.farm(FarmConsumer::Livestock, LoadGroup::Var, "-1,7E308");
             p.houseCount("2");
             p.diesel("2147483647");
             // Dividing by 1E-300 pushes a value above about 1,8E8 past the largest double.
             p.setCosPhi(1E-300);
         }},
    };
    return cases;
}

// The wind gauge as the schematic shows it: 26 × 81 with a one-pixel frame.
int windGaugeFill(long long maximum, long long position) {
    GaugeWidget gauge(nullptr, Qt::yellow);
    gauge.resize(26, 81);
    gauge.setMaximum(maximum);
    gauge.setPosition(position);
    return gauge.filledHeight();
}

// 81 pixels of height less one pixel of frame at the top and one at the bottom.
constexpr int kGaugeInside = 79;

// An empty list gives an empty string, since the tests build their message whether or not there is
// a problem, and front() on an empty vector is undefined.
std::string firstOf(const std::vector<std::string>& problems) {
    return problems.empty() ? std::string() : problems.front();
}

}  // namespace

// QtTest calls each private slot as a test, except those ending in _data: such a slot fills the
// table for the slot of the same name, which then runs once per row.
class AbsurdEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void everyReadoutStaysFinite();
    void sliderRangeStaysUsable_data();
    void sliderRangeStaysUsable();
    void hugeRatedPowerGivesAProportionalOrFullGauge_data();
    void hugeRatedPowerGivesAProportionalOrFullGauge();
    void productsBeyondADoubleCountAsZero();
};

void AbsurdEntriesTest::everyReadoutStaysFinite() {
    for (const AbsurdCase& c : absurdCases()) {
        for (bool manual : {false, true}) {
            for (bool realMode : {false, true}) {
                // 8 cases × 2 controls × 2 modes give 32 plants, and a new one for each keeps the
                // state left by one combination out of the next. Each then goes through 5
                // positions × 3 variants, 15 runs.
                EntryPlant plant;
                c.enter(plant);
                plant.closeGenerationWindows();
                plant.setManualControl(manual);
                plant.setRealMode(realMode);
                plant.run(0);  // sets the slider's range
                // Depends on the case, so it is read after the first run. A top of 260 gives the
                // positions 0, 60, 130, 130 and 260; 60 and 130 are tried even where the range
                // ends below them.
                const int top = plant.slider().main.maximum();
                for (int position : {0, 60, 130, top / 2, top}) {
                    for (BalanceVariant v : {BalanceVariant::Main, BalanceVariant::Distribution,
                                             BalanceVariant::Silent}) {
                        plant.run(position, v);
                        const std::vector<std::string> problems = plant.problems();
                        const std::string where = std::string(c.name) +
                                                  (manual ? ", manual control" : ", automatic") +
                                                  (realMode ? ", real mode" : "") + ", position " +
                                                  std::to_string(position) + ": ";
                        QVERIFY2(problems.empty(), (where + firstOf(problems)).c_str());
                    }
                    // Read once per position, after the three variants, so it holds what the
                    // Silent run left.
                    const int fill =
                        windGaugeFill(plant.gaugeMaximum("Gauge1"), plant.gaugePosition("Gauge1"));
                    QVERIFY2(fill >= 0 && fill <= kGaugeInside, c.name);
                }
            }
        }
    }
}

// The expected maxima follow (V + 2) × 10 held between 0 and 1000000000: 24 gives 260, 99999998
// gives exactly 1000000000, and −5 gives −30, so 0.
void AbsurdEntriesTest::sliderRangeStaysUsable_data() {
    QTest::addColumn<QString>("maxWindSpeed");
    QTest::addColumn<int>("maximum");
    QTest::newRow("catalog speed") << "24" << 260;
    QTest::newRow("just under the ceiling") << "99999998" << 1000000000;
    // In tenths this is about 3E9, above the int limit of 2147483647.
    QTest::newRow("wrapped the int before") << "300000000" << 1000000000;
    QTest::newRow("overflowed the long long before") << "1000000000000000000" << 1000000000;
    QTest::newRow("largest double") << "1,7976931348623157E308" << 1000000000;
    QTest::newRow("negative") << "-5" << 0;
    QTest::newRow("hugely negative") << "-1E308" << 0;
}

void AbsurdEntriesTest::sliderRangeStaysUsable() {
    QFETCH(QString, maxWindSpeed);
    QFETCH(int, maximum);
    EntryPlant plant;
    // Both turbines get the same maximum, so the expected range does not depend on how the program
    // combines two different ones.
    for (int turbine : {1, 2}) {
        typeTurbine(plant, turbine, "100", "0,3", "4", maxWindSpeed.toUtf8().constData(), "292");
    }
    plant.closeGenerationWindows();
    plant.run(0);
    QCOMPARE(plant.slider().main.maximum(), maximum);
    QCOMPARE(plant.slider().distribution.maximum(), maximum);
    // The slider moves over its whole range, and the balance follows it.
    plant.run(maximum);
    QCOMPARE(plant.slider().main.position(), maximum);
    // Position 260 is 26,0 m/s: the balance takes a tenth of the position, also at the top of
    // 1000000000, where it is 1E8 m/s.
    QCOMPARE(plant.state().art1per1State.windSpeed, maximum / 10.0);
    const std::vector<std::string> problems = plant.problems();
    QVERIFY2(problems.empty(), firstOf(problems).c_str());
}

void AbsurdEntriesTest::hugeRatedPowerGivesAProportionalOrFullGauge_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("full");
    QTest::newRow("6 m/s, part of the gauge") << 60 << false;
    QTest::newRow("13 m/s, more than the rated powers") << 130 << true;
}

void AbsurdEntriesTest::hugeRatedPowerGivesAProportionalOrFullGauge() {
    QFETCH(int, position);
    QFETCH(bool, full);
    // Two turbines of 1e18 kW with 1e18 m² each: at 13 m/s each gives 1.2e18 kW, below the
    // 1.5e18 kW trip, so the wind power exceeds the gauge's maximum of 2e18.
    EntryPlant plant;
    typeTurbine(plant, 1, "1E18", "1", "1", "25", "1E18");
    typeTurbine(plant, 2, "1E18", "1", "1", "25", "1E18");
    plant.closeGenerationWindows();
    plant.run(position);
    const long long maximum = plant.gaugeMaximum("Gauge1");
    const long long shown = plant.gaugePosition("Gauge1");
    QCOMPARE(maximum, 2000000000000000000LL);
    // A trip would take a turbine's power away, and the 13 m/s row could not reach a full gauge.
    // Both turbines have the same entries.
    QCOMPARE(plant.state().art1per1State.turbine1Tripped, 0);
    const int fill = windGaugeFill(maximum, shown);
    if (full) {
        // The position is handed on above the maximum, about 2,4E18 against 2E18; it is the gauge
        // that stops the fill at its 79 pixels.
        QVERIFY(shown > maximum);
        QCOMPARE(fill, kGaugeInside);
    } else {
        // Worked out in long double because shown × 79 can leave the range of a long long: 2E17 ×
        // 79 is already 1,58E19. The cast drops the fraction, so part of a pixel counts as none.
        const int expected = static_cast<int>(static_cast<long double>(shown) * kGaugeInside /
                                              static_cast<long double>(maximum));
        QVERIFY(expected > 0 && expected < kGaugeInside);
        QCOMPARE(fill, expected);
    }
}

void AbsurdEntriesTest::productsBeyondADoubleCountAsZero() {
    // 1e200 × 1e200 is beyond a double: the row counts as 0, as an entry beyond a double does,
    // and so does a total that overflows; the finite rows still count.
    EntryPlant plant;
    using EF = EquipmentField;
    // r counts from 0 while the readouts count rows from 1: r = 2 is read back as row3.
    const auto row = [&](std::size_t r, const char* power, const char* count) {
        plant.equipment(EquipmentConsumer::Workshop, LoadGroup::Const, r, EF::RatedPower, power);
        plant.equipment(EquipmentConsumer::Workshop, LoadGroup::Const, r, EF::Count, count);
    };
    row(0, "1E200", "1E200");
    row(1, "-1E200", "1E200");
    row(2, "2,5", "3");
    plant.equipment(EquipmentConsumer::Workshop, LoadGroup::Var, 0, EF::RatedPower, "1,7E308");
    plant.equipment(EquipmentConsumer::Workshop, LoadGroup::Var, 0, EF::Count, "1");
    plant.equipment(EquipmentConsumer::Workshop, LoadGroup::Var, 1, EF::RatedPower, "1,7E308");
    plant.equipment(EquipmentConsumer::Workshop, LoadGroup::Var, 1, EF::Count, "1");
    plant.houseCount("2147483647");
    // 2147483647 houses × 1E300 is about 2,1E309, so the houses drop out and the administration
    // building's 10 is the whole constant load.
    plant.residential(ResidentialField::HouseConstLoad, "1E300");
    plant.residential(ResidentialField::AdminBuildingLoad, "10");
    plant.run(0);
    const auto& texts = plant.readouts();
    QCOMPARE(texts.at("workshop.const.row1"), std::string("0"));
    QCOMPARE(texts.at("workshop.const.row2"), std::string("0"));
    QCOMPARE(texts.at("workshop.const.row3"), std::string("7,5"));
    QCOMPARE(texts.at("workshop.const"), std::string("7,5"));
    QCOMPARE(texts.at("workshop.var"), std::string("0"));  // 1.7e308 + 1.7e308
    QCOMPARE(texts.at("workshop.title"), std::string("7,5 кВт"));
    QCOMPARE(texts.at("residential.const"), std::string("10 кВт"));
    QCOMPARE(plant.state().art1per1State.residentialConstLoad, 10.0);
}

QTEST_MAIN(AbsurdEntriesTest)
#include "absurd_entries_test.moc"
