#include "consumers/equipment_window.h"

namespace zaryanka {

EquipmentWindow::EquipmentWindow(const FormSpec& spec, Application& app) : FormWindow(spec, app) {}

TForm4::TForm4(Application& app)
    : EquipmentWindow({"TForm4", "Unit4", "ЦЕХ.", 732, 514, FrameKind::Tool}, app) {}

TForm5::TForm5(Application& app)
    : EquipmentWindow({"TForm5", "Unit5", "ГАРАЖ.", 732, 514, FrameKind::Tool}, app) {}

TForm6::TForm6(Application& app)
    : EquipmentWindow({"TForm6", "Unit6", "ТЕПЛИЧНЫЙ КОМПЛЕКС", 732, 514, FrameKind::Tool}, app) {}

}  // namespace zaryanka
