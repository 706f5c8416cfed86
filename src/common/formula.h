// A formula as data: runs of text, indices, powers, fractions and roots, nested as they are
// written on paper. The calculation window and the report draw it typeset; plainText gives
// the same formula on one line for screen readers, tests and the PDF's searchable text.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zaryanka::formula {

struct Node {
    enum class Kind {
        Text,      // a run of text
        Row,       // children side by side
        Sub,       // children[0] with children[1] as its index: I with "дл.доп"
        Sup,       // children[0] with children[1] raised: U with "2"
        Fraction,  // children[0] over children[1]
        Root,      // the square root of children[0]
    };
    Kind kind = Kind::Text;
    std::string text;
    std::vector<Node> children;
};

inline Node text(std::string run) {
    return {Node::Kind::Text, std::move(run), {}};
}
inline Node row(std::vector<Node> parts) {
    return {Node::Kind::Row, {}, std::move(parts)};
}
inline Node sub(Node base, Node index) {
    return {Node::Kind::Sub, {}, {std::move(base), std::move(index)}};
}
inline Node sub(std::string base, std::string index) {
    return sub(text(std::move(base)), text(std::move(index)));
}
inline Node sup(Node base, Node power) {
    return {Node::Kind::Sup, {}, {std::move(base), std::move(power)}};
}
inline Node fraction(Node numerator, Node denominator) {
    return {Node::Kind::Fraction, {}, {std::move(numerator), std::move(denominator)}};
}
inline Node root(Node radicand) {
    return {Node::Kind::Root, {}, {std::move(radicand)}};
}

// One line: I_дл.доп reads "Iдл.доп", U² "U²", a fraction "(a)/(b)" (no brackets around a
// plain run), a root "√(x)".
std::string plainText(const Node& node);

}  // namespace zaryanka::formula
