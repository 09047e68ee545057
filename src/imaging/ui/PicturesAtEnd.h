#pragma once

#include <QStringList>

namespace frame {
class PelmoraSession;
}
namespace platform {
class RecoveryCopies;
}

namespace imaging {

// What an end requested from outside does with the image windows whose closing would ask
// "保存しますか？": each picture goes to a recovery copy (a Windows bitmap at the picture's own
// depth, named after the window's file), never over the file itself. Returns the error text of
// each picture that could be kept nowhere.
QStringList KeepPicturesAtEnd(frame::PelmoraSession& session, platform::RecoveryCopies& copies);

} // namespace imaging
