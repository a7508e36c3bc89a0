#pragma once
// Shows the core's numbered messages in a message box, with the title and lines joined from the
// language texts, the icon and the buttons the message asks for.

#include "base/Message.h"

class QWidget;

namespace ponderix::widgets {

class MessageBoxAsker : public base::Asker {
public:
    MessageBoxAsker(const base::MessageTexts* texts, QWidget* parent) : texts_(texts), parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    base::MessageAnswer ask(const base::Message& message) override;

private:
    const base::MessageTexts* texts_;
    QWidget* parent_;
};

} // namespace ponderix::widgets
