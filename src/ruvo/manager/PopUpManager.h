#pragma once
// Static entry point of the pop-up layer of the registered root.
#include <QtGlobal>
#include <memory>

namespace rt {
class DisplayObject;
}

namespace ruvo {

class Application;
struct internal;

class PopUpManager {
public:
    // Shows child in the root's pop-up layer, on top. Without a registered root
    // nothing is shown. Returns child.
    static std::shared_ptr<rt::DisplayObject> addPopUp(const std::shared_ptr<rt::DisplayObject>& child,
                                                       rt::DisplayObject* parent = nullptr,
                                                       bool modal = false,
                                                       bool closeWhenMouseClickOutside = false,
                                                       quint32 backgroundColor = 0,
                                                       double backgroundAlpha = 0.1);
    template <class T>
    static std::shared_ptr<T> addPopUp(const std::shared_ptr<T>& child, rt::DisplayObject* parent = nullptr,
                                       bool modal = false, bool closeWhenMouseClickOutside = false,
                                       quint32 backgroundColor = 0, double backgroundAlpha = 0.1)
    {
        addPopUp(std::static_pointer_cast<rt::DisplayObject>(child), parent, modal,
                 closeWhenMouseClickOutside, backgroundColor, backgroundAlpha);
        return child;
    }

    // Removes the pop-up's wrapper (nothing when it is not shown). Returns child.
    static rt::DisplayObject* removePopUp(rt::DisplayObject* child);
    template <class T>
    static const std::shared_ptr<T>& removePopUp(const std::shared_ptr<T>& child)
    {
        removePopUp(static_cast<rt::DisplayObject*>(child.get()));
        return child;
    }

    // Centres the shown pop-up (nothing when it is not shown). Returns child.
    static rt::DisplayObject* centerPopUp(rt::DisplayObject* child);
    template <class T>
    static const std::shared_ptr<T>& centerPopUp(const std::shared_ptr<T>& child)
    {
        centerPopUp(static_cast<rt::DisplayObject*>(child.get()));
        return child;
    }

    // The registered root, or nullptr.
    static Application* application() { return _application; }

    // Forgets the registered root (tests).
    static void reset() { _application = nullptr; }

private:
    friend struct internal;
    friend class Application;
    // Registers the root; throws std::logic_error("PopUpManager must be singleton")
    // when one is registered already.
    static void setApplication(Application* app);

    static inline Application* _application = nullptr;
};

} // namespace ruvo
