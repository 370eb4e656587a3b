#include "app/PicturesUn.h"

#include <QtGlobal>

void LoadPictures()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(ludrim);
        return true;
    }();
    (void)loaded;
}
