#pragma once
// The window names of the program, each written once. A window's name is its
// objectName; Shell::openPage and Shell::page find a page by it, and the help
// pages and tests know the windows by these names.
namespace m52t::gui::pages {

// Main window.
constexpr char kMain[] = "frmMain";

// Pages: the child windows of the main window that edit the document.
constexpr char kChannelGrid[] = "frmCommChInfo";
constexpr char kChannelEdit[] = "FrmCHInfoEdit";
constexpr char kOptFeatures[] = "FrmOptFeatures";
constexpr char kDtmf[] = "FrmDTMF";
constexpr char kKeys[] = "FrmKey";
constexpr char kScan[] = "FrmScan";
constexpr char kAlert[] = "FrmAlert";
constexpr char kEmbMsg[] = "FrmEmbMsg";
constexpr char kRadioInfo[] = "FrmRadioInfo";
constexpr char kFmRadio[] = "FrmRadio";
constexpr char kTestFre[] = "FrmTestFre";

// Dialogs.
constexpr char kChannelBatch[] = "FrmCHBatch";
constexpr char kHabits[] = "FrmHabits";
constexpr char kMsgConfirm[] = "FrmMsgConfirm";
constexpr char kModelInfo[] = "FrmModelInfo";
constexpr char kSetComm[] = "FrmSetComm";
constexpr char kPassWord[] = "FrmPassWord";
constexpr char kProgress[] = "FrmProgress";
constexpr char kSetLanguage[] = "FrmSetLanguage";
constexpr char kAbout[] = "frmAbout";
constexpr char kTestData[] = "FrmTestData";
constexpr char kHex[] = "FrmHex";
constexpr char kPrintList[] = "FrmPrintList";

} // namespace m52t::gui::pages
