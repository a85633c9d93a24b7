/*
 * Takes an object out of use: its scope closes first, then picture and body are disposed, each in
 * its own `try` so that a failure in one does not spare the other. Each pointer is emptied before
 * the disposal, so a second call finds neither.
 */
#include "framework/gamecore/GameObject.h"

#include "base/Log.h"
#include "engine/display/DisplayObject.h"
#include "framework/utils/TorsaUtil.h"

#include <exception>
#include <utility>

namespace vrombo {

void GameObject::release() {
    scope_.close();
    try {
        if (graphic)
            std::exchange(graphic, nullptr)->dispose();
    } catch (const std::exception& error) {
        logError("GameObject::release>>Error in release graphic {}", error.what());
    }
    try {
        if (body)
            TorsaUtil::disposeBody(*std::exchange(body, nullptr));
    } catch (const std::exception& error) {
        logError("GameObject::release>>Error in release body {}", error.what());
    }
}

} // namespace vrombo
