#pragma once
// TfrmActiveLines, the "Active Curves" dialog: one row per curve, its activity code and its name;
// the user switches curves between active and inactive, one by one, the selected ones, or all.
//
// The plot window hands in LineNamesList and KodeLinesList, one entry per curve. The codes are
// written into KodeLinesList as they change; the window applies them only when the result is OK.

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class TfrmActiveLines : public QDialog {
public:
    TfrmActiveLines(QWidget* owner, const std::vector<std::string>& lineNamesList,
                    std::vector<std::string>& kodeLinesList);

    QLabel* const Label1;
    QLabel* const Label3;
    QLabel* const Label2;
    QListWidget* const lbLines;
    QPushButton* const ActivateDesactivateButton;
    QPushButton* const ActivateButton;
    QPushButton* const DesactivateButton;
    QPushButton* const btnOK;
    QPushButton* const btnCancel;

    // Switches curve i between active and inactive.
    void SetKodeLines(int i);
    // Row i shows curve i's code and name again.
    void SetLineNames(int i);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void ActivateDesactivateButtonClick();
    // Every curve gets the code.
    void SetAllKodes(std::string_view kode);

    const std::vector<std::string>& fLineNamesList;
    std::vector<std::string>& fKodeLinesList;
};
