#pragma once
// Numbered messages and the Asker that shows them.
//
// The core never shows a window. Where a rule calls for a numbered message, the core builds a Message:
// the message number, the icon, the buttons and the recipe of its text — which lines of the message
// table to join, with which separators and arguments. The text itself is joined only when the message is
// shown, from whatever language tables are loaded (`MessageTexts`), so the callers never change when the
// texts arrive. The window layer implements Asker with a message box; tests use a scripted asker that
// records every message and answers from a list; the command line program prints to stderr.

#include <string>
#include <vector>

namespace ponderix::base {

enum class MessageIcon { None, Information, Question, Warning, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

// The message table of the language texts: title n and line j of message n ("" when not filled).
class MessageTexts {
public:
    virtual ~MessageTexts() = default;
    virtual std::string msgTitle(int number) const = 0;
    virtual std::string msgLine(int line, int number) const = 0;
};

class Message {
public:
    struct Piece {
        enum class Kind { Line, Text, Break };
        Kind kind = Kind::Text;
        int line = 0;     // Kind::Line: the message line number
        std::string text; // Kind::Text: an argument (path, names, error code)
        bool operator==(const Piece&) const = default;
    };

    explicit Message(int number, MessageIcon icon = MessageIcon::Error,
                     MessageButtons buttons = MessageButtons::Ok);

    Message& line(int j);             // line j of this message, joined directly
    Message& text(std::string value); // an argument, joined directly
    Message& lineBreak();             // a line break (CR LF in the original texts)
    Message& withoutTitle();          // the box shows the platform's default title

    int number() const { return number_; }
    MessageIcon icon() const { return icon_; }
    MessageButtons buttons() const { return buttons_; }
    bool hasTitle() const { return hasTitle_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    std::vector<std::string> arguments() const; // the Text pieces in order

    // The title and the joined text ("\n" for each line break). Without language tables the lines are
    // shown as "[message N, line j]" so that nothing is ever silently empty.
    std::string title(const MessageTexts* texts) const;
    std::string body(const MessageTexts* texts) const;

    // One-line form for logs and the command line: "message 109: <body with line breaks as ' / '>".
    std::string describe(const MessageTexts* texts) const;

private:
    int number_;
    MessageIcon icon_;
    MessageButtons buttons_;
    bool hasTitle_ = true;
    std::vector<Piece> pieces_;
};

class Asker {
public:
    virtual ~Asker() = default;
    virtual MessageAnswer ask(const Message& message) = 0;
};

} // namespace ponderix::base
