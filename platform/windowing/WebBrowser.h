#pragma once

#include <QUrl>

class ProgramEnvironment;

// The user's default web browser. An interface, so that tests can see which page was
// asked for and make the browser fail.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // Opens the page; false when no browser could be started for it.
    virtual bool open(const QUrl& address) = 0;
};

class DesktopWebBrowser final : public WebBrowser {
public:
    explicit DesktopWebBrowser(const ProgramEnvironment& environment)
        : m_environment(environment) {}
    bool open(const QUrl& address) override;

private:
    const ProgramEnvironment& m_environment;
};
