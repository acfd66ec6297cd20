#include "MainRoad.h"

#include <windows.h>

#include <algorithm>
#include <functional>

#include "FakeCore.h"
#include "PluginLog.h"
#include "TestFiles.h"

namespace mainroad {

namespace {

std::string DataDir() { return testfiles::AppDataDir() + "\\TQuillet"; }

void ListFiles(const std::string& root, const std::string& relative, std::vector<std::string>& files) {
    const std::string folder = relative.empty() ? root : root + "\\" + relative;
    for (const std::string& name : testfiles::FolderNames(folder)) {
        const std::string path = relative.empty() ? name : relative + "\\" + name;
        if (!testfiles::IsFolder(root + "\\" + path)) files.push_back(path);
        else if (path != "Log") ListFiles(root, path, files);
    }
}

}  // namespace

std::string ConfigInf(const std::string& coreVersion) {
    return "[npQuillet.dll]\r\nVer=2.00.00.053\r\nisDownload=true\r\n"
           "[Quillet_core.bin]\r\nVer=" + coreVersion + "\r\nisDownload=true\r\n"
           "[Quillet_xls.bin]\r\nVer=\r\n";
}

Road::Road(const std::string& space, const std::string& coreVersion, const std::string& packagePath,
           const std::string& journalPath)
    : server_(space) {
    testfiles::ResetQuilletFolders();
    pluginlog::SwitchOn();
    fakecore::UseJournal(journalPath);
    server_.Put("/Download/ThirdParty/Config.inf", ConfigInf(coreVersion));
    server_.Put("/Download/ThirdParty/Quillet_core.bin", testfiles::ReadBytes(packagePath));
    host_.reset(new browserhost::BrowserHost());
    host_->Page().script.href = PageUrl();
}

Road::~Road() {
    host_.reset();
    fakecore::Reset();
}

std::string Road::PageUrl() const { return server_.Url("/main/bill.aspx"); }

std::string Road::ThirdPartyPath() const {
    std::string url = server_.Url("/Download/ThirdParty");
    return url.substr(url.find('/', std::string("http://").size()));
}

browserhost::Instance* Road::Embed(int billType, int billState) {
    if (!host_->Module() && host_->Load(NPQUILLET_DLL) != NPERR_NO_ERROR) return nullptr;
    browserhost::Instance* embed =
        host_->New({{"BillType", std::to_string(billType)}, {"BillState", std::to_string(billState)}});
    embed->SetWindow(800, 600);
    return embed;
}

std::vector<std::string> Road::RequestLines() const {
    std::vector<std::string> lines;
    for (const std::string& request : server_.Requests()) lines.push_back(request.substr(0, request.find("\r\n")));
    return lines;
}

std::vector<std::string> Road::InstalledFiles() {
    std::vector<std::string> files;
    ListFiles(DataDir(), "", files);
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace mainroad
