// The diary window's table as a user works it in the window tests: rows found by their date,
// clicks on the real cells.
#pragma once

#include <QtTest>

#include "diary/ui/tform3.h"

namespace vx::test {

// The first entry row whose date cell starts with `day` ("12.03.2014"), or -1.
inline int RowWithDate(TForm3& diary, const char* day) {
    const DiaryGrid& g = diary.diary().grid();
    for (int r = kDiaryFirstEntryRow; r < g.rows; ++r)
        if (g.cell(r, 0).rfind(day, 0) == 0) return r;
    return -1;
}

// The mouse on the real cell, as the user clicks it.
inline void ClickCell(const TForm3& diary, const QModelIndex& cell) {
    QTest::mouseClick(diary.SG_DB->viewport(), Qt::LeftButton, {},
                      diary.SG_DB->visualRect(cell).center());
}

inline void ClickCell(const TForm3& diary, int row, int column) {
    ClickCell(diary, diary.table->index(row, column));
}

// The diary shows one of its four analysis buttons; right clicks step to the one wanted.
inline void ShowAnalysisButton(TForm3& d, CommandButton* wanted) {
    for (int step = 0; step < 4 && wanted->isHidden(); ++step)
        for (CommandButton* b : {d.SB_PT, d.SB_PRS, d.SB_GD, d.SB_PP})
            if (!b->isHidden()) {
                QTest::mouseClick(b, Qt::RightButton);
                break;
            }
}

}  // namespace vx::test
