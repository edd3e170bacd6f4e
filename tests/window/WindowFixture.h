#pragma once

#include "Fakes.h"
#include "pawns/PixelToCell.h"
#include "window/TFrmTalvor4.h"

#include <QAction>
#include <QStringList>
#include <QTest>

#include <memory>

// The pawns on the board of a game.
inline int PawnsOnBoard(const GameState& game)
{
    int count = 0;
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            count += game.Board.IsOccupied(col, row) ? 1 : 0;
        }
    }
    return count;
}

// The main window with recorded sounds, dialogs and boxes and a drop
// clock that never waits; finished games are counted only in the statistics
// file given. Its pictures are the game's own, found beside the test
// executable. Tests play through the handlers and the menu items only.
struct WindowFixture {
    RecordingSound sound;
    ScriptedRandom random;
    RecordingDialogs dialogs;
    RecordingMessages messages;
    InstantClock clock;
    std::unique_ptr<TFrmTalvor4> window;

    explicit WindowFixture(std::optional<QString> statistics = std::nullopt)
        : window(std::make_unique<TFrmTalvor4>(sound, random, dialogs, messages, clock,
                                               engine::SystemTableMemory, std::move(statistics)))
    {
    }

    const GameState& state() const { return window->State(); }

    // The menu item with this text; a missing one ends the test program.
    QAction* Item(const QString& text) const
    {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == text) {
                return action;
            }
        }
        qFatal("no menu item \"%s\"", qPrintable(text));
    }
    void Choose(const QString& text)
    {
        Item(text)->trigger();
        Settle();
    }

    static QString MagnetItemText(Magnet magnet)
    {
        switch (magnet) {
        case Magnet::Haut:
            return QStringLiteral("Aimanter en haut");
        case Magnet::Gauche:
            return QStringLiteral("Aimanter à gauche");
        case Magnet::Bas:
            return QStringLiteral("Aimanter en bas");
        case Magnet::Droit:
            break;
        }
        return QStringLiteral("Aimanter à droite");
    }
    void ChooseMagnet(Magnet magnet) { Choose(MagnetItemText(magnet)); }

    // A pointer move over the window with no button held, in window pixels.
    void MoveTo(int x, int y) { window->FormMouseMove(Qt::NoButton, Qt::NoModifier, x, y); }

    // The pawn pictures hold a disc centred at (23, 23).
    static constexpr int kDiscCentre = 23;

    // The window pixel at the centre of the 1-based cell's pawn disc.
    static QPoint CellCentre(int col, int row)
    {
        return {Grid::PixelOf(col) + kDiscCentre, Grid::PixelOf(row) + kDiscCentre};
    }

    // Points at the column (bottom magnet) and drops.
    void DropInColumn(int col)
    {
        const QPoint centre = CellCentre(col, 3);
        MoveTo(centre.x(), centre.y());
        window->ImagePlateauClick();
        Settle();
    }

    // Ticks of the tornado's timer, each followed by its strike, if any.
    void Tick(int times)
    {
        for (int i = 0; i < times; ++i) {
            window->Timer1Timer();
            Settle();
        }
    }

    // Until the strike under way has dropped, and the box of an outcome has
    // been closed as a player would close it, unless the test keeps it open.
    void Settle() { QTRY_VERIFY(!window->Striking() && (messages.keepOpen || !messages.AnnouncementOpen())); }
};
