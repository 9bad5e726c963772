/*
 * Redraws the asset picture at the component's current size on each display update, and calls the
 * fallback only when one was given and the image draw reports failure.
 */
#include "shell/AssetPicture.h"

#include "runtime/display/Graphics.h"
#include "shell/AssetImage.h"

void AssetPicture::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    graphics().clear();
    // the whole area takes the pointer
    graphics().beginFill(0, 0);
    // The fill has alpha 0, so this rectangle is invisible and only gives the pointer something to
    // hit where the picture has no pixels.
    graphics().drawRect(0, 0, width(), height());
    graphics().endFill();
    if (!AssetImage::draw(graphics(), name_, QRectF(0, 0, width(), height())) && fallback_)
        fallback_(graphics(), width(), height());
}
