// Registering parts from the additional parts file into the parts database.
#include "partsmgr/PartsDat1.h"
#include "partsmgr/PartsRegistration.h"
#include "partsmgr/ui/Messages.h"
#include "partsmgr/ui/PartsAdd.h"
#include "partsmgr/ui/PartsLst.h"
#include "partsmgr/ui/PartsMsg.h"
#include "platform/data/DataControl.h"
#include "platform/system/MousePointer.h"
#include "platform/ui/ImageControl.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace partsmgr {

void PartsAdd::Added_Click() {
    if (!SelBtn[0]->isChecked()) {
        SelParts_Register();
        return;
    }
    if (!AdditionalFileAccepted()) {
        return;
    }
    OpenList(1);
}

RegistrationOutcome PartsAdd::RunRegistration(const RegistrationCopy& copy) {
    if (!lst_ || !lst_->IsOpen()) {
        return {};
    }
    copying_ = true;
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    PartsMsg busy(this);
    busy.Label1->setText(QStringLiteral("新規パーツ登録中"));
    busy.Label2->setText(QStringLiteral("しばらくお待ち下さい。"));
    busy.show();
    setEnabled(false);
    busy.setEnabled(true);
    // Commands stay held off by copying_ while events run between parts and while the database
    // is busy.
    RegistrationOutcome outcome = copy([this] {
        QCoreApplication::processEvents();
        return !endRequested_;
    });
    setEnabled(true);
    copying_ = false;
    platform::SetScreenPointer(platform::PointerShape::Default);
    if (endRequested_) {
        QTimer::singleShot(0, this, &QWidget::close); // after the caller has tidied the window
        outcome.failure.clear();                      // the program ends: no question to answer first
    }
    return outcome;
}

void PartsAdd::AllParts_Register() {
    const RegistrationOutcome outcome = RunRegistration([this](const std::function<bool()>& between) {
        return RegisterAllParts(lst_->DPeople().Recordset(), *dpeople2_, shared_.CurPictureID, between);
    });
    if (!outcome.failure.isEmpty()) {
        ShowMessage(this, RegistrationFailureText(outcome, false));
    }
}

void PartsAdd::SelParts_Register() {
    Added->setEnabled(false);
    PartsDsp->setEnabled(false);
    Cancel->setEnabled(false);
    ClearBtn->setEnabled(false);
    const RegistrationOutcome outcome = RunRegistration([this](const std::function<bool()>& between) {
        return RegisterSelectedParts(lst_->DPeople().Recordset(), *dpeople2_, selection_.PictureID(),
                                     selection_.FileNos(), between);
    });
    if (!outcome.failure.isEmpty()) {
        // The parts not registered stay picked, with the hidden list that holds their file.
        selection_.RemoveFirst(outcome.handled);
        Data_Ctl();
        EnterSelectedState();
        ShowMessage(this, RegistrationFailureText(outcome, true));
        return;
    }
    for (platform::ImageControl* cell : L1) {
        cell->ClearBitmap();
    }
    if (lst_) {
        lst_->close();
    }
    Added->setEnabled(false);
    PartsDsp->setEnabled(true);
    Cancel->setEnabled(true);
    ClearBtn->setEnabled(false);
    SetOptionsEnabled(true);
    shared_.AddFileName.clear();
    AddPartsFile_Clear();
}

} // namespace partsmgr
