#include "common/formula.h"

namespace zaryanka::formula {

namespace {

// A run without blanks or signs, an index or a power, or a root needs no brackets.
bool isPlainRun(const Node& node) {
    if (node.kind == Node::Kind::Sub || node.kind == Node::Kind::Sup ||
        node.kind == Node::Kind::Root) {
        return true;
    }
    if (node.kind != Node::Kind::Text) return false;
    for (char c : node.text) {
        if (c == ' ' || c == '+' || c == '-' || c == '/') return false;
    }
    return true;
}

std::string bracketed(const Node& node) {
    const std::string inner = plainText(node);
    return isPlainRun(node) ? inner : "(" + inner + ")";
}

// Digits raised as the Unicode superscripts, so U² stays U² on one line.
std::string raised(const std::string& power) {
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    for (char c : power) {
        if (c < '0' || c > '9') return "^" + power;
        out += kDigits[c - '0'];
    }
    return out;
}

}  // namespace

std::string plainText(const Node& node) {
    switch (node.kind) {
        case Node::Kind::Text:
            return node.text;
        case Node::Kind::Row: {
            std::string out;
            for (const Node& part : node.children) out += plainText(part);
            return out;
        }
        case Node::Kind::Sub:
            return plainText(node.children[0]) + plainText(node.children[1]);
        case Node::Kind::Sup:
            return plainText(node.children[0]) + raised(plainText(node.children[1]));
        case Node::Kind::Fraction:
            return bracketed(node.children[0]) + " / " + bracketed(node.children[1]);
        case Node::Kind::Root:
            return "√" + bracketed(node.children[0]);
    }
    return {};
}

}  // namespace zaryanka::formula
