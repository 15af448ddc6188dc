/*
 * Passes a click on to the subscribers of onTouchUpInside.
 */
#include "menus/ButtonEventHandler.h"

void ButtonEventHandler::OnTouchUpInside() {
    if (onTouchUpInside.Count() > 0) {
        onTouchUpInside.Invoke(*this, nullptr);
    }
}
