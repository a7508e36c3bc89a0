#include "widgets/MessageBoxAsker.h"

#include <QMessageBox>

namespace ponderix::widgets {

base::MessageAnswer MessageBoxAsker::ask(const base::Message& message) {
    QMessageBox box(parent_);
    switch (message.icon()) {
    case base::MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case base::MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case base::MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case base::MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case base::MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if (message.hasTitle()) box.setWindowTitle(QString::fromStdString(message.title(texts_)));
    box.setText(QString::fromStdString(message.body(texts_)));
    switch (message.buttons()) {
    case base::MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case base::MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case base::MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case base::MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case base::MessageButtons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return base::MessageAnswer::Ok;
    case QMessageBox::Cancel:
        return base::MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return base::MessageAnswer::Yes;
    case QMessageBox::No:
        return base::MessageAnswer::No;
    case QMessageBox::Retry:
        return base::MessageAnswer::Retry;
    default: // closed without a button: the box's escape answer
        return message.buttons() == base::MessageButtons::Ok ? base::MessageAnswer::Ok
                                                             : base::MessageAnswer::Cancel;
    }
}

} // namespace ponderix::widgets
