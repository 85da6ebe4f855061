// A control of a window laid out by hand: created on its parent, named, and put at its place.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace vx {

template <class Widget>
Widget* NewPlaced(QWidget* parent, const char* name, const QRect& place) {
    auto* w = new Widget(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(place);
    return w;
}

}  // namespace vx
