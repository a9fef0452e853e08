// Java access from scripts over the classes the test registered.
const { JProxy } = require('native');

check('GetStatic and Get of null give null', JProxy.GetStatic(null, 'x') === null && JProxy.Get(null, 'x') === null);
const counter = JProxy.GetAJO('com.example.Counter');
check('a Java call returns its int', JProxy.AJOCallInt(counter, 'next') === 41);
check('two class handles are distinct', JProxy.GetAJC('com.example.Counter') !== JProxy.GetJavaClass('com.example.Counter'));
expectThrows('a missing class', () => JProxy.GetAJC('com.example.Missing'),
             'native exception:java.lang.ClassNotFoundException: com.example.Missing,stack:java.lang.ClassNotFoundException');
expectThrows('a Java exception', () => JProxy.AJOCallInt(counter, 'fail'),
             'native exception:java.lang.IllegalStateException: no more,stack:');
expectThrows('a null handle', () => JProxy.AJOCallInt(null, 'next'), 'native exception:');
