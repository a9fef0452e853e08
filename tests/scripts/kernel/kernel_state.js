// The kernel's shared values stay ApplicationKernel's static fields for scripts.
const { ApplicationKernel } = require('native');
const names = ['runtimeBuildVersion', 'streamingBuildVersion', 'persistentBuildVersion', 'onlineBuildVersion'];
for (const name of names) {
    check(name + ' starts empty', ApplicationKernel[name] === '', ApplicationKernel[name]);
    ApplicationKernel[name] = '1.0.0.' + name.length;
    check(name + ' keeps what a script writes', ApplicationKernel[name] === '1.0.0.' + name.length);
}
check('isDebugEnvironment starts false', ApplicationKernel.isDebugEnvironment === false);
ApplicationKernel.isDebugEnvironment = true;
check('isDebugEnvironment keeps what a script writes', ApplicationKernel.isDebugEnvironment === true);
check('height starts at 0', ApplicationKernel.height === 0);
ApplicationKernel.OnInitSuccessful(' 42 ');
check('height shows what native code stored', ApplicationKernel.height === 42, ApplicationKernel.height);
ApplicationKernel.height = 7;
check('height keeps what a script writes', ApplicationKernel.height === 7);
