/*
 * Keeps the root until a parent takes it, and destroys it if it still lives.
 */
#include "Engine/UI/View.h"

namespace Engine::UI {

// `_root` is declared first, so `*root` is read before the move.
View::View(std::unique_ptr<Element> root) : _root(*root), _unattached(std::move(root)) {}

View::~View() {
    if (_root)
        _root->Destroy();
}

void View::AttachTo(Element& parent) {
    if (_unattached)
        parent.Add(std::move(_unattached));
}

}
