// The texts the consumer windows show in their error boxes and state labels, exactly as the
// program has always written them (blanks, stops and the carriage return included).
#pragma once

namespace zaryanka::messages {

// Workshop, garage and greenhouse complex: one line, no full stop.
inline constexpr const char* kEquipmentEntry =
    "Неправильный ввод данных (если ошибка возникает при вводе дробного числа, попробуйте "
    "сменить раскладку клавиатуры)";

// Poultry house and livestock complex: two indented lines joined by a carriage return alone.
inline constexpr const char* kFarmEntry =
    "    Неправильный ввод данных (если ошибка возникает при вводе\r"
    "     дробного числа, попробуйте сменить раскладку клавиатуры.)";

// Residential sector.
inline constexpr const char* kResidentialEntry = "Неправильный ввод данных";

// What a consumer window says about one of its input switches.
inline constexpr const char* kInputOn = "Включено";
inline constexpr const char* kInputOff = "Отключено";

}  // namespace zaryanka::messages
