#include "diary/ui/calendar_diary_link.h"

#include <algorithm>

#include "diary/diary_selection.h"

namespace vx {

bool OpenDiaryMarked(TForm3& diary, AppState& app, double date, bool week) {
    const DiaryMarks marks =
        week ? WeekMarks(app.trips.list, date) : DayMarks(app.trips.list, date);
    if (std::find(marks.begin(), marks.end(), true) == marks.end()) {
        if (diary.isVisible()) diary.close();
        return false;
    }
    if (diary.diary().grid().rows == 0 || !diary.isVisible()) diary.openFromMainWindow();
    const std::optional<int> row = week ? diary.diary().MarkWeek(app.trips.list, date)
                                        : diary.diary().MarkDay(app.trips.list, date);
    diary.diary().Rebuild(app.trips, app.settings);
    diary.table->refresh();
    app.selection = diary.diary().MarkedLines(app.trips.list);
    diary.show();
    diary.raise();
    if (row) {
        const QModelIndex first = diary.table->index(*row, 0);
        diary.SG_DB->setCurrentIndex(first);
        diary.SG_DB->scrollTo(first, QAbstractItemView::PositionAtTop);
    }
    return true;
}

}  // namespace vx
