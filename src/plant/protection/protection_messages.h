// The texts the line and fuse windows show in their boxes and verdicts, exactly as the
// program has always written them (blanks and the line-feed–carriage-return pairs included).
#pragma once

namespace zaryanka::messages {

inline constexpr const char* kWholeNumberEntry = "Неправильный ввод данных";
inline constexpr const char* kCosPhiEntry =
    "Неправильный ввод данных (если ошибка возникает при вводе дробного числа, попробуйте "
    "сменить раскладку клавиатуры)";

inline constexpr const char* kEnterLength =
    "Введите длину линии, по окончании\n\rввода нажмите \"Enter\"";
inline constexpr const char* kEnterCosPhi =
    "Введите cos нагрузки линии, по окончании\n\rввода нажмите \"Enter\"";
inline constexpr const char* kLineNotSelected = "   Линия не выбрана     ";

inline constexpr const char* kEnterRatedCurrent =
    "Введите номинальный ток предохранителя,\n\rпо окончании ввода нажмите \"Enter\"";
inline constexpr const char* kEnterLinkCurrent =
    "Введите ток плавкой вставки предохранителя,\n\rпо окончании ввода нажмите \"Enter\"";
inline constexpr const char* kFusesNotSelected = "   Предохранители не выбраны     ";

inline constexpr const char* kConditionMet = "Выполняется";
inline constexpr const char* kConditionNotMet = "Не выполняется";

}  // namespace zaryanka::messages
