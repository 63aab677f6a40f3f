#pragma once

#include <QList>
#include <QPixmap>

// The four pictures of a booth's state, in the order Free, In use, In call, Disabled:
// one handset on a coloured disc, told apart by colour and by a mark, so the state can
// be read from across the counter (and without colour vision).
QList<QPixmap> BoothStatePictures();
