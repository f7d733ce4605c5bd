#pragma once
// The program's companions: the design window and the Natural Frequencies window, each opened by the
// opener the program hands in, one of each at a time, beside the window the user works in.

#include <QPointer>
#include <QWidget>

#include <functional>

#include "ui/design/companions.h"

namespace orbex {

class CompanionWindows final : public Companions {
public:
    // Opens the design window without waiting for it; it lives as long as its parent does. follow mirrors
    // the results window's cursor in it.
    struct DesignWindow {
        QWidget* window = nullptr;
        std::function<void(float r)> follow;
    };
    using DesignOpener = std::function<DesignWindow(PlateState&, const DesignSource&, QWidget* parent)>;
    // Opens the Natural Frequencies window without waiting for it; it lives as long as its parent does.
    using ModesOpener = std::function<QWidget*(PlateState&, const ModesSource&, QWidget* parent)>;

    // The parent of a window opened while no window of the program is active: the input window.
    void SetMainWindow(QWidget* window) { main_ = window; }
    void SetDesignOpener(DesignOpener design) { design_ = std::move(design); }
    void SetModesOpener(ModesOpener modes) { modes_ = std::move(modes); }
    // Where a thickness the design window found goes: the input window's box.
    void SetThicknessReceiver(std::function<void(float)> receiver) { thickness_ = std::move(receiver); }

    void OpenDesign(PlateState& s, const DesignSource& source) override;
    void OpenModes(PlateState& s, const ModesSource& source) override;
    void FollowCursor(float r) override;
    void UseThickness(float t) override;

private:
    QPointer<QWidget> main_;
    DesignOpener design_;
    QPointer<QWidget> designWindow_;
    ModesOpener modes_;
    QPointer<QWidget> modesWindow_;
    std::function<void(float)> followCursor_;
    std::function<void(float)> thickness_;
};

}  // namespace orbex
