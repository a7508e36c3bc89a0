#include "base/Message.h"

namespace ponderix::base {

Message::Message(int number, MessageIcon icon, MessageButtons buttons)
    : number_(number), icon_(icon), buttons_(buttons) {}

Message& Message::line(int j) {
    pieces_.push_back({Piece::Kind::Line, j, {}});
    return *this;
}

Message& Message::text(std::string value) {
    pieces_.push_back({Piece::Kind::Text, 0, std::move(value)});
    return *this;
}

Message& Message::lineBreak() {
    pieces_.push_back({Piece::Kind::Break, 0, {}});
    return *this;
}

Message& Message::withoutTitle() {
    hasTitle_ = false;
    return *this;
}

std::vector<std::string> Message::arguments() const {
    std::vector<std::string> result;
    for (const auto& piece : pieces_)
        if (piece.kind == Piece::Kind::Text) result.push_back(piece.text);
    return result;
}

std::string Message::title(const MessageTexts* texts) const {
    if (!hasTitle_) return {};
    if (texts) return texts->msgTitle(number_);
    return "Message " + std::to_string(number_);
}

std::string Message::body(const MessageTexts* texts) const {
    std::string result;
    for (const auto& piece : pieces_) {
        switch (piece.kind) {
        case Piece::Kind::Line:
            if (texts)
                result += texts->msgLine(piece.line, number_);
            else
                result +=
                    "[message " + std::to_string(number_) + ", line " + std::to_string(piece.line) + "]";
            break;
        case Piece::Kind::Text:
            result += piece.text;
            break;
        case Piece::Kind::Break:
            result += '\n';
            break;
        }
    }
    return result;
}

std::string Message::describe(const MessageTexts* texts) const {
    std::string flat;
    bool lastWasBreak = false;
    for (char c : body(texts)) {
        if (c == '\n') {
            if (!lastWasBreak && !flat.empty()) flat += " / ";
            lastWasBreak = true;
        } else {
            flat += c;
            lastWasBreak = false;
        }
    }
    return "message " + std::to_string(number_) + ": " + flat;
}

} // namespace ponderix::base
