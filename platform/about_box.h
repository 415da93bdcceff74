#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

namespace platform {

// A program's information box: a picture, a few lines of text, OK.
class AboutBox : public QDialog {
  Q_OBJECT
 public:
  AboutBox(const QString& objectName, const QString& title, const QString& richText, const QPixmap& picture,
           QWidget* parent);
};

}  // namespace platform
