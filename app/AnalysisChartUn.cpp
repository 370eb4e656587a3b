// Finding and loading the chart module.
#include "app/AnalysisChartUn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#ifndef LUDRIM_MODULES_FROM_BIN
#define LUDRIM_MODULES_FROM_BIN "../lib/ludrim/modules"
#endif

const QString kAnalysisChartModule = QStringLiteral("ludrim_chart.so");

QStringList AnalysisChartCandidates(const QString& executableFolder)
{
    const QDir bin(executableFolder);
    // For a program in /usr/bin these are /usr/bin/ludrim_chart.so and, with the default folder,
    // /usr/lib/ludrim/modules/ludrim_chart.so; cleanPath folds the ".." away.
    return {bin.filePath(kAnalysisChartModule),
            QDir::cleanPath(bin.filePath(QStringLiteral(LUDRIM_MODULES_FROM_BIN "/") + kAnalysisChartModule))};
}

TAnalysisChartModule LoadAnalysisChart(const QStringList& candidates)
{
    for (const QString& path : candidates) {
        if (!QFileInfo(path).isFile())
            continue;
        // The loader is local, but its destructor does not unload the library, so the returned
        // pointer outlives it.
        QPluginLoader loader(path);
        QObject* root = loader.instance();
        if (auto chart = qobject_cast<IAnalysisChart*>(root))
            return {chart, QString()};
        // The first file that exists settles the matter: if it fails, later candidates are not
        // tried.
        return {nullptr, root ? QCoreApplication::translate("AnalysisChart", "%1 is not the chart module").arg(path)
                              : loader.errorString()};
    }
    return {nullptr, QCoreApplication::translate("AnalysisChart", "%1 was not found in %2")
                         .arg(kAnalysisChartModule,
                              candidates.join(QCoreApplication::translate("AnalysisChart", " or ")))};
}

const TAnalysisChartModule& AnalysisChart()
{
    // A failure is kept as well, so a module put in place later is found only after a restart.
    static const TAnalysisChartModule module =
        LoadAnalysisChart(AnalysisChartCandidates(QCoreApplication::applicationDirPath()));
    return module;
}
