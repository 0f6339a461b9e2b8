#pragma once
// What a page of the main window asks of the window that holds it: the project, the questions to
// the user, the two ways the window waits, and the steps that span several pages. The pages call
// these directly (they need the answer, or need the step done before they go on); what they only
// announce, they announce by signals.

#include "model/project.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace vistrola {

class UiServices;

class PageHost {
public:
    virtual ~PageHost() = default;

    virtual Project &project() = 0;
    virtual UiServices &services() = 0;

    // Long file work runs on a worker thread (progress and Cancel show); list commands wait.
    virtual bool isBusy() const = 0;
    // The hourglass shows (a move of photos, a list being filled): the commands that test it do
    // nothing meanwhile. Shown through `Hourglass` below.
    virtual bool isHourglass() const = 0;
    virtual void beginHourglass() = 0;
    virtual void endHourglass() = 0;

    // Writes the pages and lists back into the selected album.
    virtual void StoreSelectedAlbum() = 0;
    // Recomputes the photo, song and size counts of the status bar.
    virtual void UpdateStatusCounts() = 0;
    // Appends files to the photo list (photos == true, new photos made from the pages' settings
    // when `newPhotos`, else `existing[i]` for paths[i]) or to the music list, with progress and
    // Cancel. The files are read on a worker thread; `then` runs once the list is filled or the
    // fill was cancelled.
    virtual void FillList(const QStringList &paths, bool photos, bool newPhotos, const std::vector<TPhoto> &existing,
                          std::function<void()> then = {}) = 0;
    // The settings new photos take from the pages as they stand.
    virtual PhotoDefaults CurrentPhotoDefaults() const = 0;
    // The album's caption kind as the options page shows it (1..5; -1 when none is checked).
    virtual int PhotoTextType() const = 0;
    // The activity text of the status bar (panel 0).
    virtual void ShowStatus(const QString &text) = 0;
};

// Shows the hourglass for its lifetime.
class Hourglass {
public:
    explicit Hourglass(PageHost &host) : host_(host) { host_.beginHourglass(); }
    ~Hourglass() { host_.endHourglass(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;

private:
    PageHost &host_;
};

} // namespace vistrola
